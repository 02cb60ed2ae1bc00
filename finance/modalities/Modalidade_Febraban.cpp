// The "Contas e Tributos com Código de Barras" tabs: a bill or tax paid by
// its 44-digit bar code or by the four blocks of its typed line, either form
// filling the other, the value and the due date the code carries.
#include <array>
#include <string>
#include <string_view>

#include "finance/modalities/CodigoFebraban.h"
#include "finance/modalities/GrupoTipoLayout.h"
#include "finance/modalities/Recusa.h"
#include "finance/modalities/RegistroModalidade.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// What the dialog adds to the core's tab of each bank.
struct AbaFebraban {
  // Must be a bank that TabCodigoFebraban knows: LigaFebraban uses the tab it returns without a
  // null check.
  int banco;
  std::string_view tipoLayout;   // " Tipo Lay-Out " group
  std::string_view valor;        // VALOR, read-only: the code carries it
  std::string_view limpaCodigo;  // empties the bar code
  std::string_view limpaBlocos;  // empties the typed line
};

constexpr AbaFebraban kAbas[] = {
    {33, "rgTipoLayoutSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
     "SpeedButton24", "SpeedButton28"},
    {237, "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
     "SpeedButton27", "SpeedButton13"},
    {756, "RdGTipoLayoutTributosSicoob", "edtValorSicoobCtaTriComCodigoBarra", "SpeedButton30",
     "SpeedButton32"},
    {637, "RdGTipoLayoutTributosSofisa", "edtValorSofisaCtaTriComCodigoBarra",
     "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel"},
    {41, "RdGTipoLayoutTributosBanrisul", "edtValorBanrisulCtaTriComCodigoBarra", "SpeedButton39",
     "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
};

// In the order of edits_blocos: LigaFebraban ties edit i to column i.
constexpr const char* kColunasBlocos[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                          "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"};

bool Editando(const TDataSet* linha) {
  return linha != nullptr && (linha->State() == dsEdit || linha->State() == dsInsert);
}

// The payable's issue date: a due date before it is no due date.
TDateTime Emissao(const F& f) {
  // Without a payable, without the column or with a null date the issue date is day zero.
  const TField* emissao = f.Titulo != nullptr ? f.Titulo->FindField("DATA_EMISSAO") : nullptr;
  return emissao == nullptr || emissao->IsNull() ? TDateTime(0) : emissao->AsDateTime();
}

TDBEdit* Edit(const F& f, std::string_view nome) {
  return f.Find<TDBEdit>(nome);
}

// Takes over what a bar code or typed line yielded; without data the row and the due-date field
// stay as they are. The row is written only in edit or insert, but the due-date lock is set in any
// state.
void Aplica(F& f, const TabFebraban& tab, const SaidaFebraban& saida) {
  if (!saida.dados) return;
  if (Editando(f.MainTable)) {
    RegistroModalidade registro(*f.MainTable);
    AplicaCodBarFEBRABAN(*saida.dados, tab.banco, registro);
  }
  Edit(f, tab.edit_vencimento)->SetReadOnly(saida.vencimento_somente_leitura);
}

// Runs on leaving the bar-code field. The code is read from the control's text, checked together
// with the issue date, and a message goes to Recusa before any data is applied.
void SaiCodigo(F& f, const TabFebraban& tab) {
  const std::string codigo = Edit(f, tab.edit_codigo)->Text();
  const SaidaFebraban saida = SaidaCodigoFebraban(codigo, Emissao(f));
  if (saida.mensagem) Recusa(f, *saida.mensagem);
  Aplica(f, tab, saida);
}

// Runs on leaving block indice of the typed line. All four blocks are passed along with that
// index, since the line is completed from the blocks together.
void SaiBloco(F& f, const TabFebraban& tab, const AbaFebraban& aba, int indice) {
  EntradaBlocoFebraban entrada;
  entrada.banco = tab.banco;
  // Only item 1 means the typed line; item 0 and a group with no choice (-1) both count as bar
  // code.
  entrada.tipo = f.Find<TRadioGroup>(aba.tipoLayout)->ItemIndex() == 1 ? TipoLayout::LinhaDigitavel
                                                                       : TipoLayout::CodigoBarra;
  for (int i = 0; i < 4; ++i)
    entrada.blocos[static_cast<std::size_t>(i)] = Edit(f, tab.edits_blocos[i])->Text();
  entrada.indice = indice;
  entrada.data_emissao = Emissao(f);
  const SaidaFebraban saida = SaidaBlocoFebraban(entrada);
  if (saida.mensagem) Recusa(f, *saida.mensagem);
  Aplica(f, tab, saida);
}

// The stored code is cleared only while the row is being edited, the control in any state. Focus
// moves only if the field can take it, as focusing a hidden or disabled control would fail.
void LimpaCodigo(F& f, const TabFebraban& tab) {
  TDBEdit* codigo = Edit(f, tab.edit_codigo);
  if (Editando(f.MainTable)) f.MainTable->FieldByName("CODIGO_BARRA_BOLETO").Clear();
  codigo->Clear();
  if (codigo->CanFocus()) codigo->SetFocus();
}

void LimpaBlocos(F& f, const TabFebraban& tab) {
  for (std::string_view bloco : tab.edits_blocos) Edit(f, bloco)->Clear();
  if (!Editando(f.MainTable)) return;
  // A block column the row does not have is skipped, while LINHA_DIGITAVEL_BOLETO is fetched by
  // FieldByName and must exist.
  for (const char* coluna : kColunasBlocos)
    if (TField* campo = f.MainTable->FindField(coluna)) campo->Clear();
  f.MainTable->FieldByName("LINHA_DIGITAVEL_BOLETO").Clear();
}

}  // namespace

// Mode "B" lets the bar code be typed and locks the four blocks; any other text does the opposite,
// so one of the two forms is always open. A bank without such a tab is left alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaModoCodigoBarra(const std::string& modo) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  const TabFebraban* tab =
      TabCodigoFebraban(MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger());
  if (tab == nullptr) return;
  const bool codigo = modo == "B";
  Edit(*this, tab->edit_codigo)->SetReadOnly(!codigo);
  for (std::string_view bloco : tab->edits_blocos) Edit(*this, bloco)->SetReadOnly(codigo);
  // The due date follows the stored code, not the mode: it is locked when that code already
  // carries a date.
  Edit(*this, tab->edit_vencimento)
      ->SetReadOnly(CodBarTemVencimento(MainTable->FieldByName("CODIGO_BARRA_BOLETO").AsString(),
                                        Emissao(*this)));
  for (const AbaFebraban& aba : kAbas)
    if (aba.banco == tab->banco) Edit(*this, aba.valor)->SetReadOnly(true);
}

// Binds the controls of each bank's tab to their columns and installs the exit and clear handlers.
// The handlers keep references to tab and aba, so both tables must live as long as the dialog;
// kAbas is static and does.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaFebraban() {
  for (const AbaFebraban& aba : kAbas) {
    const TabFebraban& tab = *TabCodigoFebraban(aba.banco);
    PreparaTipoLayout(*Find<TRadioGroup>(aba.tipoLayout));
    TDBEdit* codigo = Edit(*this, tab.edit_codigo);
    codigo->SetDataField("CODIGO_BARRA_BOLETO");
    codigo->SetColor(clInfoBk);
    codigo->OnExit = [this, &tab](TObject*) { SaiCodigo(*this, tab); };
    for (int i = 0; i < 4; ++i) {
      TDBEdit* bloco = Edit(*this, tab.edits_blocos[static_cast<std::size_t>(i)]);
      bloco->SetDataField(kColunasBlocos[i]);
      // A block of the typed line is 11 digits of the code plus a check digit: 4 times 11 gives
      // the 44 digits of the bar code, and 4 times 12 the 48 that are typed.
      bloco->SetMaxLength(12);
      bloco->SetColor(clInfoBk);
      // The index is captured by value, because each block's handler needs its own number after
      // the loop has ended.
      bloco->OnExit = [this, &tab, &aba, i](TObject*) { SaiBloco(*this, tab, aba, i); };
    }
    Edit(*this, tab.edit_vencimento)->SetDataField("DATA_VENCIMENTO_BOLETO");
    Edit(*this, aba.valor)->SetDataField("VALOR");
    Find<TControl>(aba.limpaCodigo)->OnClick = [this, &tab](TObject*) { LimpaCodigo(*this, tab); };
    Find<TControl>(aba.limpaBlocos)->OnClick = [this, &tab](TObject*) { LimpaBlocos(*this, tab); };
  }
}

}  // namespace zumar
