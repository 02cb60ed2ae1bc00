#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/Preview/U_Preview.h"
#include "framework/U_ZUMAR.h"
#include "platform/report/Aliases.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/tests/PdfTexto.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Grids.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using Textos = std::vector<std::string>;

int Conta(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (auto p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

// The receipt button of the shown list, on the titles the user marks.
class Recibo : public testing::Titulos {
 protected:
  // The shown list of every title, open, overdue and settled.
  TF_Titulo_Pagar& Mostra() {
    TF_Titulo_Pagar& l = Cria();
    l.Show();
    user::Click(l.CheckBox2);
    user::Click(l.CheckBox3);
    user::Click(l.B_Pesquisa);
    return l;
  }
  void Marca(TF_Titulo_Pagar& l, int chave) {
    TQuery& q = *l.Q_TituloPagar;
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha)
      if (q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger() == chave) break;
    ASSERT_FALSE(q.Eof());
    user::ToggleRowMark(l.DBGrid1, linha);
  }
  void Layout(const std::string& nome) {
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET IMPRIME_RECIBO_PAGAR = '" + nome + "'");
  }
  // The receipt of the marked titles, the payment date taken as offered.
  std::string ImprimeNaData(TF_Titulo_Pagar& l) {
    usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
      data = F_Titulo_Pagar_DataPagamento->data_pagamento->Text();
      user::Click(F_Titulo_Pagar_DataPagamento->B_OK);
    });
    return Imprime(l);
  }
  std::string data;  // the payment date the dialog offered
  // The receipt's text as the preview shows it.
  std::string Imprime(TF_Titulo_Pagar& l) {
    std::string texto;
    usuario.OnModal("TF_Preview", [&](TCustomForm& f) {
      auto& preview = dynamic_cast<TF_Preview&>(f);
      texto = report::testing::PdfToText(
          report::RenderPdfBytes(preview.ppViewer1->GetReport()->Prepare()));
    });
    user::Click(l.B_Recibo);
    return texto;
  }
};

TEST_F(Recibo, TheConfiguredNameChoosesTheLayoutAnyOtherGivesA) {
  struct Caso {
    const char* name;
    Variant configuracao;
    const char* layout;
  };
  const Caso casos[] = {
      {"null", Variant(), "LAYOUT_A"},
      {"A", Variant("LAYOUT_A"), "LAYOUT_A"},
      {"unknown", Variant("LAYOUT_Z"), "LAYOUT_A"},
      {"lower case", Variant("layout_b"), "LAYOUT_A"},
      {"B", Variant("LAYOUT_B"), "LAYOUT_B"},
      {"C", Variant("LAYOUT_C"), "LAYOUT_C"},
      {"D", Variant("LAYOUT_D"), "LAYOUT_D"},
      {"E", Variant("LAYOUT_E"), "LAYOUT_E"},
      {"F", Variant("LAYOUT_F"), "LAYOUT_F"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(TF_Titulo_Pagar::LayoutRecibo(c.configuracao), c.layout);
  }
}

TEST_F(Recibo, WithoutASelectionTheUserIsToldToSelect) {
  TF_Titulo_Pagar& l = Mostra();
  user::Click(l.B_Recibo);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"ATENÇÃO: É necessário selecionar o(s) Título(s) !"});
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, AnEmptyListStopsSilently) {
  TF_Titulo_Pagar& l = Mostra();
  user::Retype(l.Word_Search, "NENHUM");
  user::Click(l.B_Pesquisa);
  ASSERT_TRUE(l.Q_TituloPagar->IsEmpty());
  user::Click(l.B_Recibo);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, LayoutAPrintsOneReceiptPerSelectedTitleWithItsAmountInWords) {
  fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET IMPRIME_RECIBO_PAGAR = NULL");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 4);
  Marca(l, 6);
  const std::string texto = Imprime(l);
  EXPECT_EQ(Conta(texto, "A Importância de :"), 2) << texto;
  EXPECT_NE(texto.find("INV-2026-77"), std::string::npos) << texto;
  EXPECT_NE(texto.find("20260002"), std::string::npos) << texto;
  EXPECT_NE(texto.find("(doze mil reais)"), std::string::npos) << texto;
  // Title 6's net: 4,275.50 less its discount of 150.00.
  EXPECT_NE(texto.find("(quatro mil cento e vinte e cinco reais e cinquenta centavos)"),
            std::string::npos)
      << texto;
  EXPECT_EQ(Banco("SELECT GROUP_CONCAT(NUMERO) FROM (SELECT NUMERO FROM ZUMAR__CLAUSULA_IN "
                  "WHERE CHAVE = 0 ORDER BY NUMERO)"),
            "4,6");
}

TEST_F(Recibo, AnEmptyPaymentDateKeepsTheDialogOpen) {
  Mostra();
  TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
  TModalResult resultado = mrNone;
  usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
    d.data_pagamento->Clear();
    user::Click(d.B_OK);
  });
  usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
    user::Retype(d.data_pagamento, "17/12/2026");
    user::Click(d.B_OK);
  });
  resultado = d.ShowModal();
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Informe uma data válida !"});
  EXPECT_EQ(resultado, mrOk);
}

TEST_F(Recibo, APaymentDateOutsideTheYearsTakenIsSentAsNull) {
  Mostra();
  TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
  struct Caso {
    const char* data;
    bool nula;
  };
  const Caso casos[] = {{"17/12/2026", false}, {"14/12/2036", false}, {"15/12/2036", true},
                        {"31/12/1969", true},  {"01/01/1970", false}, {"", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    d.data_pagamento->SetText(c.data);
    EXPECT_EQ(d.DataRecibo().IsNull(), c.nula);
  }
}

TEST_F(Recibo, EachSupplierGetsAReceiptInTwoCopiesWithItsOwnPaidAmount) {
  Layout("LAYOUT_B");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);
  Marca(l, 3);
  const std::string texto = Imprime(l);
  EXPECT_EQ(Conta(texto, "\f"), 2) << texto;  // one page per supplier
  EXPECT_EQ(Conta(texto, "1ª Via"), 2) << texto;
  EXPECT_EQ(Conta(texto, "2ª Via"), 2) << texto;
  // Title 2 paid in full; title 3 paid 10,000.00 and 3,000.00, the latter reversed.
  EXPECT_EQ(Conta(texto, "92.500,00"), 4) << texto;
  EXPECT_EQ(Conta(texto, "10.000,00"), 4) << texto;
  EXPECT_EQ(Conta(texto, "(noventa e dois mil e quinhentos reais)"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(dez mil reais)"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(dezoito mil reais)"), 0) << texto;
  EXPECT_EQ(Conta(texto, "AGROPECUÁRIA BOA VISTA LTDA"), 2) << texto;
  EXPECT_EQ(Conta(texto, "TRANSPORTES RODOSUL LTDA"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(65) 3321-4000"), 4) << texto;  // the company's phone
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Recibo, EachLayoutPrintsItsOwnTexts) {
  struct Caso {
    const char* layout;
    std::vector<std::string> tem, naoTem;
  };
  const Caso casos[] = {
      {"LAYOUT_B",
       {"DECLARO, para os devidos fins de direito, ter recebido da firma",
        "Emissão(ões):", "CPF/CNPJ:", "12345678000195"},
       {"Vencimento(s):", "Através das formas"}},
      {"LAYOUT_E", {"Vencimento(s):", "20/11/2026"}, {"Através das formas"}},
      {"LAYOUT_F",
       {"ter recebido da empresa", "Data de Emissão:", "12.345.678/0001-95",
        "Através das formas de Pagamento:", "Tipo: DÉBITO AUTOMÁTICO", "(DÉBITO) DEB-1110",
        "Valor : 2.500,00", "Observação:", "SILAGEM DE OUTUBRO", "PEMBORAL-MT"},
       {"Vencimento(s):"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Layout(c.layout);
    TF_Titulo_Pagar& l = Mostra();
    Marca(l, 12);
    const std::string texto = Imprime(l);
    for (const std::string& t : c.tem) EXPECT_NE(texto.find(t), std::string::npos) << t << texto;
    for (const std::string& t : c.naoTem) EXPECT_EQ(texto.find(t), std::string::npos) << t;
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, NothingPaidPrintsNothing) {
  Layout("LAYOUT_B");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 1);
  user::Click(l.B_Recibo);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Não existe pagamento para o título 8812/1!"});
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, LayoutFClosesWithTheFullDischargeOnlyForSettledTitles) {
  Layout("LAYOUT_F");
  struct Caso {
    const char* name;
    int chave;
    bool geral;
  };
  const Caso casos[] = {{"settled", 12, true}, {"paid in part", 3, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar& l = Mostra();
    Marca(l, c.chave);
    const std::string texto = Imprime(l);
    EXPECT_EQ(Conta(texto, "dando ampla, geral e irrevogável quitação"), c.geral ? 2 : 0) << texto;
    EXPECT_EQ(Conta(texto, "Por ser verdade, firmo o presente recibo."), c.geral ? 0 : 2) << texto;
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, LayoutCNamesThePaymentTotalFinalOrPartial) {
  Layout("LAYOUT_C");
  struct Caso {
    const char* name;
    int chave;
    const char* data;  // the title's latest payment
    const char* frase;
    const char* valor;
    int vezes;  // the amount twice a copy, and in each line of a title paid more than once
  };
  const Caso casos[] = {
      {"paid once, settled that day", 2, "05/11/2026",
       "referente ao pagamento total do(s):", "92.500,00", 4},
      {"second payment settles it", 12, "20/11/2026",
       "referente ao pagamento final do(s):", "3.500,00", 6},
      // Its cheque of 25/11 was reversed: the payment of 20/11 is the one left.
      {"still open", 3, "20/11/2026", "referente ao pagamento parcial do(s):", "10.000,00", 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar& l = Mostra();
    Marca(l, c.chave);
    const std::string texto = ImprimeNaData(l);
    EXPECT_EQ(data, c.data);
    EXPECT_EQ(Conta(texto, c.frase), 2) << texto;
    EXPECT_EQ(Conta(texto, c.valor), c.vezes) << texto;
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, LayoutCListsTheDaysPaymentsInWordsAndTheirObservations) {
  Layout("LAYOUT_C");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 12);
  const std::string texto = ImprimeNaData(l);
  EXPECT_EQ(Conta(texto,
                  "DINHEIRO Nº CX-2011 do Banco 1 - BANCO DO BRASIL S.A. no valor de "
                  "R$3.500,00"),
            2)
      << texto;
  EXPECT_EQ(Conta(texto, "Título No. REC-0107:"), 2) << texto;
  EXPECT_EQ(Conta(texto, "SALDO PAGO NO CAIXA DA FAZENDA"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(três mil e quinhentos reais)"), 2) << texto;
}

TEST_F(Recibo, LayoutCShowsFourPaymentsAndLayoutDAllOfThem) {
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
      "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR_LIQUIDO, "
      "CODIGO_TIPO_PAGAMENTO, OBSERVACAO) VALUES "
      "(91, 1, 1, '2026-12-16 00:00:00', 101, 2, 'OBS 1'), "
      "(92, 1, 1, '2026-12-16 00:00:00', 102, 2, 'OBS 2'), "
      "(93, 1, 1, '2026-12-16 00:00:00', 103, 2, 'OBS 3'), "
      "(94, 1, 1, '2026-12-16 00:00:00', 104, 2, 'OBS 4'), "
      "(95, 1, 1, '2026-12-16 00:00:00', 105, 2, 'OBS 5'), "
      "(96, 1, 1, '2026-12-16 00:00:00', 106, 5, 'NOT A PAYABLE TYPE')");
  struct Caso {
    const char* layout;
    int linhas;  // payment lines of one copy
    int copias;
  };
  const Caso casos[] = {{"LAYOUT_C", 4, 2}, {"LAYOUT_D", 5, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Layout(c.layout);
    TF_Titulo_Pagar& l = Mostra();
    Marca(l, 1);
    const std::string texto = ImprimeNaData(l);
    EXPECT_EQ(data, "16/12/2026");
    EXPECT_EQ(Conta(texto, "CHEQUE Nº 8812/2 do Banco 1"), c.linhas * c.copias) << texto;
    EXPECT_EQ(Conta(texto, "R$105,00"), c.linhas == 5 ? c.copias : 0) << texto;
    EXPECT_EQ(Conta(texto, "NOT A PAYABLE TYPE"), 0) << texto;
    EXPECT_EQ(Conta(texto, "(quinhentos e quinze reais)"), c.copias) << texto;
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, LayoutCStopsWhenTheTitleWasNeverPaid) {
  Layout("LAYOUT_C");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 1);
  user::Click(l.B_Recibo);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Não existe Pagamento nesta data!"});
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, CancellingThePaymentDatePrintsNothing) {
  Layout("LAYOUT_D");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);
  usuario.OnModal("TF_Titulo_Pagar_DataPagamento",
                  [&](TCustomForm&) { user::Click(F_Titulo_Pagar_DataPagamento->B_Cancela); });
  user::Click(l.B_Recibo);
  EXPECT_EQ(usuario.ModalForms().size(), 1u);
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Recibo, TheDaysReceiptTakesOnlyTheTitlesPaidThatDayOnePagePerSupplier) {
  Layout("LAYOUT_C");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);  // paid on 05/11 only
  Marca(l, 3);
  Marca(l, 12);
  const std::string texto = ImprimeNaData(l);
  EXPECT_EQ(data, "20/11/2026");
  EXPECT_EQ(Conta(texto, "\f"), 2) << texto;
  EXPECT_EQ(Conta(texto, "referente ao pagamento final do(s):"), 2) << texto;
  EXPECT_EQ(Conta(texto, "referente ao pagamento parcial do(s):"), 2) << texto;
  EXPECT_EQ(Conta(texto, "92.500,00"), 0) << texto;
  EXPECT_EQ(Conta(texto, "CHEQUE Nº CT-4410 do Banco 237"), 2) << texto;
}

TEST_F(Recibo, TheLogoOfEachCopyIsLoadedOnce) {
  Layout("LAYOUT_B");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);
  Imprime(l);
  const TppReport& r = *F_Titulo_Pagar_DataPagamento->ppReport1;
  EXPECT_EQ(r.Get<TppImage>("ppLogo_1").Tag, 1);
  EXPECT_EQ(r.Get<TppImage>("ppLogo_2").Tag, 1);
}

TEST_F(Recibo, EveryReceiptIsPrintedToThePrivateTemporaryFolder) {
  Cria();
  const TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
  for (const TppReport* r :
       {d.ppReport1, d.ppReport2, d.ppReport3, d.ppReport4, d.ppReport5, d.ppRLayout_F}) {
    SCOPED_TRACE(r->Name());
    EXPECT_EQ(std::filesystem::path(r->PrintFileName).parent_path(),
              std::filesystem::path(GetDiretorioTemp()).parent_path());
  }
}

}  // namespace
}  // namespace zumar
