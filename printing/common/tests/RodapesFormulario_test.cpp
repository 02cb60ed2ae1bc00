#include "printing/common/RodapesFormulario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/common/FormularioCertificado.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;

// Orders 601 and 603 come from establishments 1234 and 4321.
const std::vector<std::int64_t> kDoisSif{601, 603};

// The report's current row as the calling routines keep it.
ColunasLinha Guardada(AmbienteImpressao& a) {
  auto linha = LinhaRodapeFormulario();
  linha.Guarda(*a.Form().Q_Relatorio);
  return linha;
}

// The blocks print the row handed to them: where the report stands when they
// are called (on the next page's first row, or past the last) does not matter.
TEST(RodapesFormulario, PrintTheKeptRowWhereverTheReportStands) {
  using Rodape = void (*)(TF_CertificadoInspecao&, const ColunasLinha&);
  struct Caso {
    const char* name;
    Rodape rodape;
    int linha, coluna;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Kelvana guide", &ImprimeRodapeGuiaKelvana, 28, 96, "LC-889120"},
      {"Omarivo guide", &ImprimeRodapeGuiaOmarivo, 30, 96, "LC-889120"},
      {"fixed brand", &ImprimeRodapeGuiaMarcaFixa, 31, 96, "LC-889120 / S.I.F 1234"},
      {"Vendil guide", &ImprimeRodapeGuiaVendil, 33, 105, "LC-889120 / S.I.F 1234"},
      {"Omarivo certificate", &ImprimeRodapeCertificadoOmarivo, 30, 100, "LC-889120"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    for (const bool ate_o_fim : {false, true}) {
      SCOPED_TRACE(ate_o_fim ? "report past its last row" : "report on the next row");
      AmbienteImpressao a(kDoisSif);  // 601 on load LC-889120, then 603 on LC-889311
      auto& r = *a.Form().Q_Relatorio;
      r.First();
      const auto primeira = Guardada(a);
      r.Next();
      if (ate_o_fim) {
        while (!r.Eof()) r.Next();
      }
      c.rodape(a.Form(), primeira);
      EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.esperado);
    }
  }
}

TEST(RodapeCertificadoOmarivo, CertificateDataTakeTheKeptRowsInspectionNumber) {
  AmbienteImpressao a(kDoisSif);
  auto& q = *a.Form().Q_Verifica_Imprime_Dados;
  q.Close();
  q.SQLClear();
  q.SQLAdd("SELECT 1 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL");
  q.Open();
  auto& r = *a.Form().Q_Relatorio;
  r.First();
  const auto primeira = Guardada(a);
  r.Next();
  ImprimeRodapeCertificadoOmarivo(a.Form(), primeira);
  EXPECT_EQ(a.Em(1, 28, 47), "S.I.F. 1234");
  EXPECT_EQ(a.Em(1, 34, 94), "27");  // 601's invoice, 27/11/2026
}

// An empty report prints the block once, its report values empty.
TEST(RodapesFormulario, EmptyReportPrintsEmptyValues) {
  AmbienteImpressao a({999});
  ImprimeRodapeGuiaKelvana(a.Form(), LinhaRodapeFormulario());
  EXPECT_EQ(a.Em(1, 28, 96), "");
  EXPECT_EQ(a.Em(1, 23, 107), "0 GRAUS");  // the typed temperature still prints
}

TEST(RodapeGuiaKelvana, BillingMethodCListsTheNumbersAfterACommaFiveColumnsApart) {
  for (int d : {0, 3}) {
    SCOPED_TRACE(d);
    AmbienteImpressao a(kDoisSif);
    a.Configura("METODO_C");
    a.Form().DeslocamentoColuna = d;
    ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
    EXPECT_EQ(a.Em(1, 26, d + 52), ",1234");
    EXPECT_EQ(a.Em(1, 26, d + 57), ",4321");
    EXPECT_EQ(a.Em(1, 26, d + 45), "");
    EXPECT_EQ(a.Form().DeslocamentoColuna, d);
  }
}

TEST(RodapeGuiaKelvana, OtherMethodsLabelTheList) {
  AmbienteImpressao a(kDoisSif);
  ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 26, 45), "S.I.F.");
  EXPECT_EQ(a.Em(1, 26, 50), " 1234");
  EXPECT_EQ(a.Em(1, 26, 55), " 4321");
}

TEST(RodapeGuiaKelvana, EmptyListLeavesTheLabelAlone) {
  AmbienteImpressao a({604});  // an order whose item took no lot
  ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 26, 45), "S.I.F.");
  EXPECT_EQ(a.Em(1, 26, 50), "");
}

TEST(RodapeGuiaKelvana, ConsigneeFollowsTheDiversosRule) {
  struct Caso {
    const char* name;
    const char* edit;
    bool diversos;
    const char* esperado;
  };
  const Caso casos[] = {
      {"edit", "EDITADO", true, "EDITADO"},
      {"diversos", "", true, "DIVERSOS"},
      {"reference", "", false, "REFERENCIA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->consignatario.SetText(c.edit);
    a.Form().ImprimeDiversos = c.diversos;
    Atribui(*a.Form().ConsignatarioReferencia, "REFERENCIA");
    ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
    EXPECT_EQ(a.Em(1, 25, 98), c.esperado);
  }
}

TEST(RodapeGuiaKelvana, ObservationInTwoSlicesOf82UnderBillingMethodC) {
  struct Caso {
    const char* name;
    int tamanho;
    std::size_t segunda;
  };
  const Caso casos[] = {{"100 characters", 100, 18}, {"200 characters", 200, 82}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.fixture.Exec("UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = '" +
                   std::string(c.tamanho, 'O') + "'");
    a.form->relatorio_linhas.Close();
    a.form->relatorio_linhas.Open();
    a.Configura("METODO_C");
    ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
    EXPECT_EQ(a.Em(1, 30, 15), std::string(82, 'O'));
    EXPECT_EQ(a.Em(1, 31, 15), std::string(c.segunda, 'O'));
  }
}

TEST(RodapeGuiaKelvana, BillingMethodCPrintsThePageTotals) {
  AmbienteImpressao a({601});
  a.Configura("METODO_C");
  a.Form().PesoTotal = 1;
  a.Form().QuantidadeTotal = 1;
  a.Form().PesoAcumulado = 24000;
  a.Form().QuantidadeAcumulada = 1200;
  ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 23, 71), "     24.000,000");
  EXPECT_EQ(a.Em(1, 23, 92), " 1.200,00");
  EXPECT_EQ(a.Form().PesoTotal, 24000);
}

TEST(RodapeGuiaKelvana, DateLineDependsOnTheBillingMethod) {
  {
    AmbienteImpressao a({601});
    ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
    EXPECT_EQ(a.Em(1, 33, 45), "             PEMBORAL-MT");  // right-aligned in 24
    EXPECT_EQ(a.Em(1, 33, 86), "05");
    EXPECT_EQ(a.Em(1, 33, 96), "Dezembro");
    EXPECT_EQ(a.Em(1, 34, 125), "2026");  // one line below the rest
  }
  AmbienteImpressao c({601});
  c.Configura("METODO_C");
  ImprimeRodapeGuiaKelvana(c.Form(), Guardada(c));
  EXPECT_EQ(c.Em(1, 32, 77), "05");
  EXPECT_EQ(c.Em(1, 32, 126), "2026");
}

TEST(RodapeGuiaKelvana, CopiesZeroPrintsTwoZeros) {
  AmbienteImpressao a({601});
  a.form->vias.SetValue(0);
  ImprimeRodapeGuiaKelvana(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 29, 75), "00");
}

TEST(RodapeGuiaOmarivo, SameItemsOnItsOwnLines) {
  AmbienteImpressao a(kDoisSif);
  ImprimeRodapeGuiaOmarivo(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 23, 49), "0");  // series
  EXPECT_EQ(a.Em(1, 28, 52), "S.I.F.");
  EXPECT_EQ(a.Em(1, 28, 58), " 1234");
  EXPECT_EQ(a.Em(1, 28, 63), " 4321");
  EXPECT_EQ(a.Em(1, 32, 75), "03");
}

TEST(RodapeGuiaMarcaFixa, FixedBrandAndTwoDigitYear) {
  AmbienteImpressao a({601});
  DefineRelogioImpressao([] { return EncodeDate(2009, 1, 2); });
  a.Form().DeslocamentoColuna = 1;
  ImprimeRodapeGuiaMarcaFixa(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 26, 32), "OMARIVO");
  EXPECT_EQ(a.Em(1, 28, 32), "FRIGORÍFICO ZUMAR - MATRIZ");
  EXPECT_EQ(a.Em(1, 31, 97), "LC-889120 / S.I.F 1234");
  EXPECT_EQ(a.Em(1, 36, 135), "09");
  EXPECT_EQ(a.Em(1, 36, 105), "Janeiro");
}

TEST(RodapeGuiaVendil, SealTimeOverwritesTheColumnsTime) {
  AmbienteImpressao a({601});
  a.form->hora_lacre.hora = 0.75;
  ImprimeRodapeGuiaVendil(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 33, 49), "18:00");
  EXPECT_EQ(a.Linha(1, 33).substr(48, 5), "18:00");
  EXPECT_EQ(a.Em(1, 40, 143), "26");
}

TEST(RodapeGuiaVendil, OriginFallsBackToTheInspectionNumber) {
  AmbienteImpressao a({601});
  a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
  a.form->relatorio_linhas.Close();
  a.form->relatorio_linhas.Open();
  ImprimeRodapeGuiaVendil(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 31, 40), " - S.I.F 1234");
}

// Q_Verifica_Imprime_Dados with the certificate data block switched on.
void ImprimeDados(AmbienteImpressao& a) {
  auto& q = *a.Form().Q_Verifica_Imprime_Dados;
  q.Close();
  q.SQLClear();
  q.SQLAdd("SELECT 1 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL");
  q.Open();
}

TEST(RodapeCertificadoOmarivo, CertificateDataWithBillingMethodC) {
  AmbienteImpressao a({601});
  a.Configura("METODO_C");
  ImprimeDados(a);
  ImprimeRodapeCertificadoOmarivo(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 26, 37), "PEMBORAL-MT");
  EXPECT_EQ(a.Em(1, 26, 27), "OMARIVO");
  EXPECT_EQ(a.Em(1, 22, 80), "Totais");
  EXPECT_EQ(a.Em(1, 34, 84), "27");  // the row's issue date, 27/11/2026
  EXPECT_EQ(a.Em(1, 34, 96), "Novembro");
  EXPECT_EQ(a.Em(1, 34, 125), "2026");
  EXPECT_EQ(a.Em(1, 33, 71), "");  // no city on the date line
}

TEST(RodapeCertificadoOmarivo, WithoutCertificateDataTheCityOpensTheDateLine) {
  AmbienteImpressao a({601});
  a.form->data_emissao.data = EncodeDate(2026, 12, 1).value;
  ImprimeRodapeCertificadoOmarivo(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 34, 55), "PEMBORAL-MT");
  EXPECT_EQ(a.Em(1, 34, 94), "01");
  EXPECT_EQ(a.Em(1, 34, 106), "Dezembro");
  EXPECT_EQ(a.Em(1, 23, 97), "  2.000,00");  // the host's total, width 10
  EXPECT_EQ(a.Em(1, 26, 37), "");
}

TEST(RodapeCertificadoOmarivo, CopiesZeroPrintsNothing) {
  AmbienteImpressao a({601});
  a.form->vias.SetValue(0);
  ImprimeRodapeCertificadoOmarivo(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 31, 87), "");
  a.form->vias.SetValue(2);
  ImprimeRodapeCertificadoOmarivo(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 31, 87), "02");
}

// The host opens a page wide enough for the year at D+150.
TEST(RodapeCertificadoOmarivo, EveryItemFitsTheHostsPage) {
  AmbienteImpressao a({601});
  a.Configura("METODO_C");
  ImprimeRodapeCertificadoOmarivo(a.Form(), Guardada(a));
  EXPECT_EQ(a.Em(1, 33, 150), "2026");
  EXPECT_TRUE(a.erros.empty());
}

}  // namespace
}  // namespace zumar
