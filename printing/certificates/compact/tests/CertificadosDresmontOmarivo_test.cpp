#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Strings.h"
#include "printing/certificates/compact/CertificadosCompactos.h"
#include "printing/certificates/compact/tests/ApoioTeste.h"
#include "printing/common/FormularioCertificado.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Estrelas;
using teste::W;

void Dresmont(AmbienteImpressao& a) {
  TF_CertificadoInspecao* variavel = &a.Form();
  ImprimeCertificadoSanitarioDresmont(variavel);
}

void Omarivo(AmbienteImpressao& a) {
  TF_CertificadoInspecao* variavel = &a.Form();
  ImprimeCertificadoSanitarioOmarivo(variavel);
}

const std::string kAlcatra = "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA";
const std::string kContrafile = "CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ";
const std::string kFrigorifico = "FRIGORÍFICO ZUMAR S.A.";

// Row 22 of PedidoComLinhas carries production and expiry dates.
void ValidadeNaLinha(AmbienteImpressao& a, int produto, const char* texto) {
  teste::TrocaNoRelatorio(a, "'' PRODUCAO_VALIDADE_PRODUTO",
                          "DECODE(IP.SEQUENCIAL_PRODUTO, " + std::to_string(produto) + ", '" +
                              texto + "', '') PRODUCAO_VALIDADE_PRODUTO");
}

// ---- Dresmont ------------------------------------------------------------------

TEST(CertificadoDresmont, PageAsLaidOut) {
  AmbienteImpressao a({601});
  Dresmont(a);
  std::vector<std::string> esperado{W(15, 7, kAlcatra),         W(15, 93, "     24.000,000"),
                                    W(15, 113, "    1.200,00"), W(15, 130, "CAIXAS"),
                                    W(16, 7, kContrafile),      W(16, 93, "     16.000,000"),
                                    W(16, 113, "      800,00"), W(16, 130, "CAIXAS")};
  for (int l = 17; l <= 36; ++l) esperado.push_back(W(l, 7, Estrelas(150)));
  for (const auto& e :
       {W(38, 20, "10451"), W(38, 78, "0"), W(38, 93, "     40.000,000"), W(38, 130, "0 GRAUS"),
        W(41, 29, "PEMBORAL-MT"), W(41, 96, kFrigorifico), W(42, 28, "ZUMAR"),
        W(42, 98, "ORIENT MEAT TRADING LTD"), W(43, 95, kFrigorifico), W(44, 28, "RODOVIÁRIO"),
        W(44, 93, "HONG KONG-EX"), W(46, 25, "LC-889120"), W(47, 94, "03"),
        W(51, 67, std::string(13, ' ') + "PEMBORAL-MT", 16), W(51, 115, "05", 16),
        W(51, 124, "Dezembro", 16), W(51, 152, "2026", 16)}) {
    esperado.push_back(e);
  }
  EXPECT_EQ(teste::Escritas(a, 1), esperado);
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(teste::Lotes(a), "C4711 C4711 - -");
}

TEST(CertificadoDresmont, OriginEstablishmentFollowsTheSplitAndTheBillingMethod) {
  struct Caso {
    const char* name;
    bool desdobramento;
    const char* metodo;
    const char* esperado;
  };
  const Caso casos[] = {
      {"unchecked, other method: nothing", false, "METODO_A", ""},
      {"unchecked, METODO_C: the report's", false, "METODO_C", "FRIGORÍFICO ZUMAR - MATRIZ"},
      {"checked: the edit", true, "METODO_A", "ORIGEM T"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.Configura(c.metodo);
    a.form->desdobramento.marcado = c.desdobramento;
    a.form->estabelecimento_origem.SetText("ORIGEM T");
    Dresmont(a);
    EXPECT_EQ(a.Em(1, 43, 35), c.esperado);
  }
}

TEST(CertificadoDresmont, ProductionLineOnTheLastBodyLineTakesTheNextLine) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 23);
  ValidadeNaLinha(a, 122, "FAB 01/11/2026 VAL 01/11/2027");
  a.form->imprime_validade.marcado = true;
  Dresmont(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 36, 7), "PRODUTO 22");
  const std::string validade = "FAB 01/11/2026 VAL 01/11/2027";
  // "CONTINUA..." closes the page on the production line, which ends a blank
  // before it.
  EXPECT_EQ(a.Em(1, 37, 7),
            (validade + Estrelas(150 - static_cast<int>(validade.size()))).substr(0, 127));
  EXPECT_EQ(a.Em(1, 37, 135), "CONTINUA...");
  EXPECT_EQ(a.Em(2, 15, 7), "PRODUTO 23");
  // Page totals: rows 1 to 22 on the first page, row 23 on the second.
  EXPECT_EQ(a.Em(1, 38, 93), FormataPeso(100.0 * 22 * 23 / 2, 15));
  EXPECT_EQ(a.Em(2, 38, 93), FormataPeso(2300, 15));
}

TEST(CertificadoDresmont, ProductionLineNeedsTheCheckBoxAndAText) {
  for (bool marcado : {false, true}) {
    SCOPED_TRACE(marcado);
    AmbienteImpressao a({604});
    teste::PedidoComLinhas(a, 2);
    ValidadeNaLinha(a, 101, "FAB 01/11/2026");
    a.form->imprime_validade.marcado = marcado;
    Dresmont(a);
    EXPECT_EQ(a.Em(1, 16, 7).rfind("FAB 01/11/2026*", 0) == 0, marcado);
    EXPECT_EQ(a.Em(1, marcado ? 17 : 16, 7), "PRODUTO 2");
  }
}

TEST(CertificadoDresmont, RowsBreakWithContinuaOnTheLastRowsLine) {
  for (int linhas : {22, 23}) {
    SCOPED_TRACE(linhas);
    AmbienteImpressao a({604});
    teste::PedidoComLinhas(a, linhas);
    Dresmont(a);
    EXPECT_EQ(teste::Paginas(a), linhas == 22 ? 1 : 2);
    EXPECT_EQ(a.Em(1, 36, 135), linhas == 22 ? "" : "CONTINUA...");
  }
}

TEST(CertificadoDresmont, ObservationBreakWritesContinuaAfterTheBody) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 22);
  a.form->observacoes.SetText("MANTER\r\nCONGELADO");
  Dresmont(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 37, 135), "CONTINUA...");
  EXPECT_EQ(a.Em(2, 15, 7), "OBS: MANTER CONGELADO" + Estrelas(129));
  EXPECT_EQ(a.Em(2, 36, 7), Estrelas(150));
  EXPECT_EQ(a.Em(2, 38, 93), FormataPeso(0, 15));
}

TEST(CertificadoDresmont, OverridesAndIssueDate) {
  AmbienteImpressao a({601});
  a.form->consignatario.SetText("CONS EDITADO");
  a.form->remetente.SetText("REM EDITADO");
  a.form->embarcador.SetText("EMB EDITADO");
  a.form->data_emissao.data = EncodeDate(2025, 3, 9).value;
  a.form->hora_lacre.hora = 0.25;
  a.form->vias.SetValue(0);
  Dresmont(a);
  EXPECT_EQ(a.Em(1, 41, 96), "REM EDITADO");
  EXPECT_EQ(a.Em(1, 42, 98), "CONS EDITADO");
  EXPECT_EQ(a.Em(1, 43, 95), "EMB EDITADO");
  EXPECT_EQ(a.Em(1, 45, 43), "06:00");
  EXPECT_EQ(a.Em(1, 47, 94), "");
  EXPECT_EQ(a.Em(1, 51, 115), "09");
  EXPECT_EQ(a.Em(1, 51, 124), "Março");
  EXPECT_EQ(a.Em(1, 51, 152), "2025");
}

TEST(CertificadoDresmont, EmptyReportPrintsObservationFillingAndLowerBlock) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 0);
  a.form->observacoes.SetText("NADA");
  Dresmont(a);
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(a.Em(1, 15, 7), "OBS: NADA" + Estrelas(141));
  EXPECT_EQ(a.Em(1, 36, 7), Estrelas(150));
  EXPECT_EQ(a.Em(1, 38, 93), FormataPeso(0, 15));
}

// ---- Omarivo --------------------------------------------------------------------

TEST(CertificadoOmarivo, BodyClosingLineAndTheFormsLowerBlock) {
  AmbienteImpressao a({601});
  Omarivo(a);
  const auto pagina = teste::Escritas(a, 1);
  const std::vector<std::string> corpo(pagina.begin(), pagina.begin() + 9);
  EXPECT_EQ(corpo,
            (std::vector<std::string>{
                W(12, 20, kAlcatra), W(12, 98, "     24.000,000"), W(12, 117, "    1.200,00"),
                W(12, 137, "CAIXAS"), W(13, 20, kContrafile), W(13, 98, "     16.000,000"),
                W(13, 117, "      800,00"), W(13, 137, "CAIXAS"), W(14, 15, Estrelas(89), 16)}));
  // The form's lower block follows, in its plain form.
  EXPECT_EQ(a.Em(1, 23, 30), "10451");
  EXPECT_EQ(a.Em(1, 23, 77), "     40.000,000");
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(teste::Lotes(a), "C4711 C4711 - -");
}

TEST(CertificadoOmarivo, BillingMethodCShiftsTheBodyTenColumnsLeft) {
  AmbienteImpressao a({601});
  a.Configura("METODO_C");
  Omarivo(a);
  EXPECT_EQ(a.Em(1, 12, 10), kAlcatra);
  EXPECT_EQ(a.Em(1, 12, 88), "     24.000,000");
  EXPECT_EQ(a.Em(1, 12, 107), "    1.200,00");
  EXPECT_EQ(a.Em(1, 12, 127), "CAIXAS");
  EXPECT_EQ(a.Em(1, 14, 5), Estrelas(89));
  // The form's block under "METODO_C" keeps its own columns and prints the page's totals.
  EXPECT_EQ(a.Em(1, 22, 80), "Totais");
  EXPECT_EQ(a.Em(1, 22, 88), "     40.000,000");
}

TEST(CertificadoOmarivo, RowCountsAroundAFullPage) {
  struct Caso {
    const char* name;
    int linhas;
    const char* memo;
    int paginas;
    const char* finalizado;  // at (21, 140) of page 1
    const char* fechamento;  // at (21, 15) of page 1
  };
  const Caso casos[] = {
      {"9 rows: closing line on 21", 9, "", 1, "", "89"},
      {"10 rows, empty memo: finished, no closing line", 10, "", 1, "FINALIZADO   ", ""},
      {"10 rows and a memo: the page breaks", 10, "OBSERVAÇÃO", 2, "FINALIZADO   ", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({604});
    teste::PedidoComLinhas(a, c.linhas);
    a.form->observacoes.SetText(c.memo);
    Omarivo(a);
    EXPECT_EQ(teste::Paginas(a), c.paginas);
    EXPECT_EQ(a.Em(1, 21, 140), c.finalizado);
    EXPECT_EQ(a.Em(1, 21, 15), std::string(c.fechamento) == "89" ? Estrelas(89) : "");
    if (c.paginas == 2) {
      // The observation opens the second page; no closing line there.
      EXPECT_EQ(a.Em(2, 12, 15), "OBSERVAÇÃO");
      EXPECT_EQ(a.Em(2, 23, 77), FormataPeso(a.Form().PesoTotal, 15));
    }
  }
}

TEST(CertificadoOmarivo, ContinuaNeverOverprintsFinalizado) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 10);
  a.form->observacoes.SetText("OBSERVAÇÃO");
  Omarivo(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(teste::EscritasNaLinha(a, 1, 21).back(), W(21, 140, "FINALIZADO   "));
  for (const auto& e : a.form->relatorio.Escritas()) EXPECT_NE(e.texto, "CONTINUA...");
}

TEST(CertificadoOmarivo, ElevenRowsBreakWithContinuaAndFinishOnTheSecondPage) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 11);
  Omarivo(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 21, 140), "CONTINUA...");
  EXPECT_EQ(a.Em(2, 12, 20), "PRODUTO 11");
  EXPECT_EQ(a.Em(2, 12, 140), "FINALIZADO   ");
  EXPECT_EQ(a.Em(2, 13, 15), Estrelas(89));
}

TEST(CertificadoOmarivo, MemoSlicesByTheTrimmedLength) {
  struct Caso {
    const char* name;
    int tamanho;
    int fatias;
  };
  const Caso casos[] = {
      {"one character is not printed", 1, 0},
      {"127 characters: two slices", 127, 2},
      {"253 characters: still two", 253, 2},
      {"254 characters: three", 254, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->observacoes.SetText(std::string(static_cast<std::size_t>(c.tamanho), 'M').c_str());
    Omarivo(a);
    // Rows on 12 and 13, the closing line on 14, the slices from 15.
    int fatias = 0;
    for (int l = 15; l <= 21; ++l) fatias += a.Em(1, l, 15).empty() ? 0 : 1;
    EXPECT_EQ(fatias, c.fatias);
  }
}

TEST(CertificadoOmarivo, EmptyReportHasNoClosingLine) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 0);
  a.form->observacoes.SetText("NADA A DECLARAR");
  Omarivo(a);
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(a.Em(1, 12, 15), "NADA A DECLARAR");
  EXPECT_EQ(a.Em(1, 13, 15), "");
}

}  // namespace
}  // namespace zumar
