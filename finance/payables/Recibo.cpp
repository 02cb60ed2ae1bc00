// The payment receipt of the titles selected in the payable list, in the
// layout the company configured.

#include <algorithm>
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "framework/Preview/U_Preview.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Grids.h"

namespace zumar {

namespace {

// The layouts by their configured name; any other name, or none, prints
// layout A, which needs no payment.
struct Layout {
  const char* nome;
  const char* relatorio;  // the report of the dialog that prints it
  bool pedeData;          // the payment date is asked first
  bool conferePagamento;  // nothing paid, nothing printed
};
constexpr Layout kLayouts[] = {
    {"LAYOUT_B", "ppReport1", false, true}, {"LAYOUT_F", "ppRLayout_F", false, true},
    {"LAYOUT_E", "ppReport5", false, true}, {"LAYOUT_C", "ppReport2", true, true},
    {"LAYOUT_D", "ppReport3", true, true},
};
constexpr Layout kLayoutA = {"LAYOUT_A", "ppReport4", false, false};

}  // namespace

const char* TF_Titulo_Pagar::LayoutRecibo(const Variant& Configuracao) {
  const std::string nome = Configuracao.IsNull() ? std::string() : Configuracao.AsString();
  const auto* layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                    [&](const Layout& l) { return nome == l.nome; });
  return layout == std::end(kLayouts) ? kLayoutA.nome : layout->nome;
}

void TF_Titulo_Pagar::B_ReciboClick(TObject*) {
  TQuery& q = *Q_TituloPagar;
  if (!q.Active() || q.IsEmpty()) return;
  if (DBGrid1->SelectedRows().empty() || !DBGrid1->CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Título(s) !", mtInformation, mbOK);
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    return;
  }
  // The selection goes to the receipt queries as bound values under key 0.
  LimpaClausulaIn(0);
  const TBookmark atual = q.GetBookmark();
  q.DisableControls();
  try {
    for (const TBookmark& marcado : DBGrid1->SelectedRows()) {
      q.GotoBookmark(marcado);
      InsereClausulaIn(0, Variant(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat()));
    }
    q.GotoBookmark(atual);
  } catch (...) {
    q.EnableControls();
    throw;
  }
  q.EnableControls();

  TF_Titulo_Pagar_DataPagamento& recibos = *F_Titulo_Pagar_DataPagamento;
  recibos.AbreEmpresa(q.FieldByName("CODIGO_EMPRESA").Value());

  const std::string nome = LayoutRecibo(GetConfiguracao("IMPRIME_RECIBO_PAGAR"));
  const auto* layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                    [&](const Layout& l) { return nome == l.nome; });
  const Layout& escolhido = layout == std::end(kLayouts) ? kLayoutA : *layout;
  auto& relatorio = dynamic_cast<TppReport&>(*recibos.FindComponent(escolhido.relatorio));
  TQuery* impressos = recibos.Q_Recibo_layoutA;
  if (!escolhido.conferePagamento) {
    recibos.Q_Recibo_layoutA->Close();
    recibos.Q_Recibo_layoutA->Open();
  } else {
    if (escolhido.pedeData) {
      // The day asked for starts at the title's latest payment.
      const Variant ultimo =
          recibos.UltimoPagamento(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
      if (ultimo.IsNull()) {
        MessageDlg("Não existe Pagamento nesta data!", mtWarning, mbOK);
        return;
      }
      recibos.data_pagamento->SetDate(ultimo.AsDateTime());
      if (recibos.ShowModal() != mrOk) return;
    }
    recibos.Q_Recibo->Close();
    recibos.Q_Recibo->Open();
    recibos.AbrePagamento();
    if (!(recibos.Q_Pagamento->FieldByName("valor_pago").AsFloat() > 0)) {
      MessageDlg(
          "Não existe pagamento para o título " + q.FieldByName("numero_titulo").AsString() + "!",
          mtWarning, mbOK);
      return;
    }
    impressos = recibos.Q_Recibo;
  }
  // An amount is written in its title's currency, never in another's words.
  const std::string semExtenso = recibos.MoedaSemExtenso(*impressos);
  if (!semExtenso.empty()) {
    MessageDlg("O recibo não foi impresso: não há como escrever por extenso valores em " +
                   semExtenso + ".",
               mtWarning, mbOK);
    return;
  }
  Owned<TF_Preview> preview(Create<TF_Preview>(this));
  preview->Execute(relatorio);
}

}  // namespace zumar
