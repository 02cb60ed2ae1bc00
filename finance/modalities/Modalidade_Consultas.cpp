// The reference lookups of the modality dialog: the paying bank, the bank of
// the favoured account on each credit tab, the tribute payment codes, the GPS
// list and the Citibank branches, each with its F3 key and search button; the
// buttons that open the bank register; the defaults set when a field is left.
#include <string>
#include <string_view>

#include "finance/banks/U_Banco.h"
#include "finance/modalities/AbasBanco.h"
#include "finance/modalities/AbasCobranca.h"
#include "finance/modalities/ListasConsulta.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using modalidades::AtendeF3;
using modalidades::CondicaoF3;

constexpr const char* kBancoFornecedorNaoLocalizado =
    "Banco do Fornecedor não Localizado! Por favor, verifique!";
constexpr const char* kBancoNaoEncontrado = "Banco não encontrado. Verifique!";
constexpr const char* kBancoNaoLocalizado = "Banco não Localizado! Por favor, verifique!";
constexpr const char* kCodigoPagamentoNaoLocalizado =
    "Atenção! \rCódigo de Pagamento não localizado!";

// The order of preference is the bank on the modality row itself, then the supplier's own
// CODIGO_BANCO, then one of the supplier's active current accounts. An id that matches no modality
// row falls through to the supplier. ROWNUM = 1 keeps each subquery to a single row, which a
// scalar subquery requires.
constexpr const char* kSqlBancoFornecedor =
    "SELECT /*PRG #6018 */ NVL((SELECT M.CODIGO_BANCO_FORNECEDOR "
    "                             FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M "
    "                            WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade "
    "                              AND ROWNUM = 1), "
    "           NVL(F.CODIGO_BANCO, "
    "               (SELECT C.CODIGO_BANCO FROM ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE C "
    "                 WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1 AND ROWNUM = 1))) "
    "       CODIGO_BANCO_FORNECEDOR "
    "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_MAT.FORNECEDOR F "
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo "
    "   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR";
constexpr const char* kSqlParametroPagamento =
    "SELECT /*PRG #6018 */ P.ID_PARAMETRO_PAGAMENTO_INSS, P.DESCRICAO "
    "  FROM ZUMAR_RH.PARAMETRO_PAGAMENTO_INSS P "
    " WHERE P.CODIGO = :CODIGO_PARAMETRO_PAG_INSS";

// A browsing row does not count, so the defaults that depend on this test leave a row that is
// merely being viewed untouched.
bool Editando(const TDataSet* linha) {
  return linha != nullptr && (linha->State() == dsEdit || linha->State() == dsInsert);
}

// Weaker than Editando: an open dataset in browse state passes too. The search functions rely on
// this and move the row to edit themselves.
bool Aberta(const TDataSet* linha) {
  return linha != nullptr && linha->Active();
}

// Focus is a courtesy here: a control that is absent or cannot take focus at the moment is skipped
// without an error.
void Foca(F& f, std::string_view nome) {
  auto* controle = f.Find<TWinControl>(nome);
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// Null or 0.
bool SemCodigo(const TField& campo) {
  return campo.IsNull() || campo.AsFloat() == 0.0;
}

// An empty result means either no such bank or a bank with a blank name; callers treat both as not
// found.
std::string NomeBanco(const Variant& codigo) {
  const Variant nome = BuscaCampo("ZUMAR_FIN.BANCO", "NOME", "CODIGO_BANCO", "", codigo);
  return nome.IsNullOrEmpty() ? std::string() : nome.AsString();
}

// Empty text is stored as Null, so passing on the empty result of a failed lookup also erases the
// name left by an earlier code.
void DefineTexto(TDataSet& linha, std::string_view coluna, const std::string& texto) {
  TField& campo = linha.FieldByName(coluna);
  if (texto.empty()) {
    campo.Clear();
  } else {
    campo.SetAsString(texto);
  }
}

// The shared search dialog over a statement; Null when cancelled.
Variant Pesquisa(const std::string& sql, int coluna, bool palavra) {
  // The dialog object is shared by every search, so the statement, result column and word mode are
  // all set again before each Open; a setting left out would carry over from the previous search.
  F_PesquisaGlobal->Query.SQL.Clear();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = coluna;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

// The result column counts from 1: callers pass 2 to get CODIGO_BANCO, not the name. The
// :wordsearch parameter goes with a call that turns word search on.
constexpr const char* kPesquisaBanco =
    "SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
    "  FROM ZUMAR_FIN.BANCO\n"
    " WHERE NOME like :wordsearch ";
// The REMESSA_PAGAMENTO_ELETRONICO condition matches the one DBEdit2Exit uses for its lookups, so
// a bank offered here is also found there. Change both together.
constexpr const char* kPesquisaBancoPagador =
    "SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
    "  FROM ZUMAR_FIN.BANCO\n"
    " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL\n"
    "   AND NOME like :wordsearch ";
// The description is cut to 250 characters for the list only; SaiCodigoPagamento reads it again
// from the table once a code is picked.
constexpr const char* kPesquisaCodigoPagamento =
    "SELECT /*PRG #6018 */ codigo \"Código\", SUBSTR(descricao, 1, 250) \"Descrição\"\n"
    "  FROM ZUMAR_RH.PARAMETRO_PAGAMENTO_INSS\n"
    " WHERE descricao like :wordsearch ";

// --- The bank of the favoured account on a credit tab.

enum class SaidaCredito {
  // No exit handler is attached for this kind, and after a search the name is filled through
  // DBEdit19Exit instead.
  Nenhuma,
  Simples,     // the name; errors ignored
  Protegida,   // the same, for a code other than null and 0
  PreencheBB,  // the name when there is a code; bank 1 empties the clearing code
  // An empty code clears the name, and so does a code without a bank, but the latter gives no
  // message.
  PreencheOuLimpa,
  PreencheOuLimpaAvisa,  // and tells of a bank not found
  Estrita,               // a bank not found is refused
  SimplesDDA,            // the name, and the DDA panel for another bank than 237
};

// One row ties an edit to its search button, its F3 condition and the rule applied on leaving.
// Every edit listed is bound to the same column, CODIGO_BANCO_FORNECEDOR, so the rows differ in
// behaviour, not in the data they hold.
struct CampoCredito {
  std::string_view campo;
  std::string_view botao;
  CondicaoF3 f3;
  SaidaCredito saida;
};

// The first entry has to remain DBEdit19, because DBEdit19Exit picks its rule by index 0. The
// order of the others carries no meaning.
constexpr CampoCredito kCredito[] = {
    {"DBEdit19", "SpeedButton2", CondicaoF3::Sempre, SaidaCredito::Simples},
    {"DBEdit26", "SpeedButton3", CondicaoF3::Sempre, SaidaCredito::Nenhuma},
    {"DBEdit115", "SpeedButton4", CondicaoF3::Sempre, SaidaCredito::SimplesDDA},
    {"DBEdit6", "SpeedButton8", CondicaoF3::Sempre, SaidaCredito::Protegida},
    {"dbeCodBancoForn", "psqBancoBB1", CondicaoF3::Sempre, SaidaCredito::PreencheBB},
    {"dbeCodBancoFornReal", "psqBancoReal1", CondicaoF3::BotaoHabilitado,
     SaidaCredito::PreencheOuLimpa},
    {"dbeCodBancoFornUnb", "psqBancoUnb1", CondicaoF3::Sempre, SaidaCredito::PreencheOuLimpa},
    {"dbeCodBancoFornCtb", "psqBancoCtb1", CondicaoF3::Sempre, SaidaCredito::PreencheOuLimpa},
    {"dbeCodBancoFornItau", "psqBancoItau1", CondicaoF3::Sempre, SaidaCredito::PreencheOuLimpa},
    {"dbeCodBancoFornSantander", "psqBancoSantander1", CondicaoF3::Sempre,
     SaidaCredito::PreencheOuLimpa},
    {"dbeCodBancoFornBradesco", "psqBancoBradesco", CondicaoF3::Sempre,
     SaidaCredito::PreencheOuLimpaAvisa},
    {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", CondicaoF3::Sempre,
     SaidaCredito::Estrita},
    {"DBEdit156", "SpeedButton29", CondicaoF3::Sempre, SaidaCredito::Estrita},
    {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", CondicaoF3::Sempre,
     SaidaCredito::Estrita},
    {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", CondicaoF3::Sempre,
     SaidaCredito::Estrita},
};

// Applies the exit rule of one edit: it takes the code from the dataset field and brings
// BANCO_CREDITO into line with it. It runs both when the edit is left and straight after a search
// has written a code.
void SaiBancoCredito(F& f, const CampoCredito& c) {
  TDataSet* linha = f.MainTable;
  if (!Aberta(linha)) return;
  const TField& banco = linha->FieldByName("CODIGO_BANCO_FORNECEDOR");
  // EAbort is caught first and rethrown so that a deliberate stop still reaches the caller; other
  // exceptions end here. If the lookup raises, DefineTexto has not run and the name keeps its
  // previous value.
  const auto ignorando = [](auto&& passo) {
    try {
      passo();
    } catch (const EAbort&) {
      throw;
    } catch (const Exception&) {
    }
  };
  switch (c.saida) {
    case SaidaCredito::Nenhuma:
      return;
    case SaidaCredito::Simples:
    case SaidaCredito::SimplesDDA:
      ignorando([&] { DefineTexto(*linha, "BANCO_CREDITO", NomeBanco(banco.Value())); });
      // This stands outside the guarded step, so the panel is set even when the name lookup
      // failed. Code 341 shows Panel14; 237 or Null hides it.
      if (c.saida == SaidaCredito::SimplesDDA)
        f.Panel14->SetVisible(!banco.IsNull() && banco.AsInteger() != 237);
      return;
    case SaidaCredito::Protegida:
      if (SemCodigo(banco)) return;
      ignorando([&] { DefineTexto(*linha, "BANCO_CREDITO", NomeBanco(banco.Value())); });
      return;
    case SaidaCredito::PreencheBB:
      if (banco.AsString().empty()) return;
      DefineTexto(*linha, "BANCO_CREDITO", NomeBanco(banco.Value()));
      // Unlike the two kinds above, errors are not swallowed here. Only code 1 empties
      // CODIGO_COMPENSACAO; with code 33, for instance, it stays as typed.
      if (banco.AsInteger() == 1) linha->FieldByName("CODIGO_COMPENSACAO").SetAsString("");
      return;
    case SaidaCredito::PreencheOuLimpa:
    case SaidaCredito::PreencheOuLimpaAvisa: {
      if (banco.AsString().empty()) {
        linha->FieldByName("BANCO_CREDITO").Clear();
        return;
      }
      const std::string nome = NomeBanco(banco.Value());
      DefineTexto(*linha, "BANCO_CREDITO", nome);
      // The name has already been cleared by now. The user is told and sent back to the edit, but
      // without Abort, so the code stays in the row and the caller carries on.
      if (nome.empty() && c.saida == SaidaCredito::PreencheOuLimpaAvisa) {
        MessageDlg(kBancoNaoEncontrado, mtError, mbOK);
        Foca(f, c.campo);
      }
      return;
    }
    case SaidaCredito::Estrita: {
      // The test is on the text in the edit, not on the field: blank or all-space text counts as
      // no bank and may be left without a message.
      if (Trim(f.Find<TCustomEdit>(c.campo)->Text()).empty()) return;
      const std::string nome = NomeBanco(banco.Value());
      // The name is cleared before Abort because Abort raises and nothing after it runs. Otherwise
      // the row would show the old bank's name beside the refused code.
      if (nome.empty()) {
        MessageDlg(kBancoFornecedorNaoLocalizado, mtError, mbOK);
        linha->FieldByName("BANCO_CREDITO").Clear();
        Abort();
      }
      DefineTexto(*linha, "BANCO_CREDITO", nome);
      return;
    }
  }
}

// Focus moves to the edit before the dialog opens, so the exit handler of the field left behind
// runs first. The chosen code is then written to the row and the exit rule is called directly,
// since focus is still in the edit.
void PesquisaBancoCredito(F& f, const CampoCredito& c) {
  Foca(f, c.campo);
  const Variant escolha = Pesquisa(kPesquisaBanco, 2, true);
  TDataSet* linha = f.MainTable;
  if (escolha.IsNull() || !Aberta(linha)) return;
  // Only a browsing row needs switching; a row already in edit or insert keeps its state, which
  // DBEdit2Exit later distinguishes.
  if (linha->State() == dsBrowse) linha->Edit();
  linha->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(escolha.AsFloat());
  if (c.saida != SaidaCredito::Nenhuma) {
    SaiBancoCredito(f, c);
  } else if (!f.DBEdit19->Text().empty()) {
    // The DOC page shares the column with the current-account page.
    f.DBEdit19Exit(f.DBEdit19);
  }
}

// --- The tribute payment code.

struct CampoTributo {
  std::string_view campo;
  std::string_view botao;
  bool consulta;  // the query of the tribute tabs; HSBC's credit tab looks up
};

// Only DBEdit11 has consulta off: it resolves the code through BuscaCampo, gives no message for an
// unknown code, and answers F3 whatever the state of its button.
constexpr CampoTributo kTributos[] = {
    {"DBEdit11", "SpeedButton9", false},
    {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", true},
    {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", true},
    {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", true},
    {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", true},
    {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", true},
};

// Turns the typed code into the key and description stored with the row. Both paths clear the two
// columns when the code has no row; the query path also shows a message.
void SaiCodigoPagamento(F& f, const CampoTributo& c) {
  TDataSet* linha = f.MainTable;
  if (!Aberta(linha)) return;
  const TField& codigo = linha->FieldByName("CODIGO_PARAMETRO_PAG_INSS");
  if (SemCodigo(codigo)) return;
  TField& chave = linha->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS");
  TField& descricao = linha->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS");
  try {
    if (c.consulta) {
      TQuery q(kDataBase);
      q.SQL.SetText(kSqlParametroPagamento);
      q.ParamByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(codigo.AsInteger());
      q.Open();
      // Key and description are cleared together, so an unknown code cannot stay paired with the
      // description of the previous one.
      if (q.IsEmpty()) {
        MessageDlg(kCodigoPagamentoNaoLocalizado, mtError, mbOK);
        chave.Clear();
        descricao.Clear();
        return;
      }
      chave.SetValue(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").Value());
      descricao.SetAsString(q.FieldByName("DESCRICAO").AsString());
      return;
    }
    // BuscaCampo returns a single column, so this path looks the same code up twice, first for the
    // description and then for the key.
    const Variant texto =
        BuscaCampo("ZUMAR_RH.PARAMETRO_PAGAMENTO_INSS", "DESCRICAO", "CODIGO", "", codigo.Value());
    DefineTexto(*linha, "DESCRICAO_PARAMETRO_PAG_INSS",
                texto.IsNullOrEmpty() ? std::string() : texto.AsString());
    // A code without a row leaves no key behind: the row would pay the
    // tribute of the code typed before.
    const Variant id = BuscaCampo("ZUMAR_RH.PARAMETRO_PAGAMENTO_INSS",
                                  "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO", "", codigo.Value());
    if (id.IsNullOrEmpty()) {
      chave.Clear();
    } else {
      chave.SetAsFloat(id.AsFloat());
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
  }
}

// The search returns only the code. The closing call to SaiCodigoPagamento is what fills the key
// and description, so it must follow the write of the code.
void PesquisaCodigoPagamento(F& f, const CampoTributo& c) {
  Foca(f, c.campo);
  const Variant escolha = Pesquisa(kPesquisaCodigoPagamento, 1, true);
  TDataSet* linha = f.MainTable;
  if (escolha.IsNull() || !Aberta(linha)) return;
  if (linha->State() == dsBrowse) linha->Edit();
  linha->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsString(escolha.AsString());
  SaiCodigoPagamento(f, c);
}

// --- The GPS list and the Citibank branches: the value written as text.

void EscolheDaLista(F& f, std::string_view campo, std::string_view coluna, const std::string& sql,
                    int resultado) {
  // Here word search is off and resultado selects which column of the list is written. No exit
  // rule is called afterwards; the Citibank branch label, for example, follows when
  // dbeFilialCitiBank is left.
  Foca(f, campo);
  const Variant escolha = Pesquisa(sql, resultado, false);
  TDataSet* linha = f.MainTable;
  if (escolha.IsNull() || !Aberta(linha)) return;
  if (linha->State() == dsBrowse) linha->Edit();
  linha->FieldByName(coluna).SetAsString(escolha.AsString());
}

// --- "Cadastrar Bancos".

constexpr std::string_view kCadastroBancos[] = {
    "SpeedButton5",  "SpeedButton7",          "SpeedButton11", "SpeedButton31", "SpeedButton36",
    "SpeedButton35", "btnCadastraBancoSafra", "cadBanco",      "SpeedButton15", "SpeedButton17",
    "SpeedButton19", "SpeedButton21",         "SpeedButton14", "SpeedButton25",
};

// The list is released when it closes; nothing in the dialog is refreshed.
void CadastraBancos() {
  // The local variable owns the form and F_Banco only points to it. ShowModal returns after the
  // form closes, so the owner outlasts the whole time it is in use.
  const auto lista = CreateOwned<TF_Banco>();
  F_Banco = lista.get();
  F_Banco->ShowModal();
}

// --- Defaults set when a field is left.

void PadraoFinalidade(F& f) {
  if (!Editando(f.MainTable)) return;
  TField& finalidade = f.MainTable->FieldByName("FINALIDADE_DOC");
  // Only Null receives "20"; any purpose already stored is kept, so leaving either of the two
  // controls that call this repeatedly changes nothing.
  if (finalidade.IsNull()) finalidade.SetAsString("20");
}

// A kind already chosen stays: leaving the name must not turn a company into
// a natural person.
void PadraoTipoPessoa(F& f) {
  if (!Editando(f.MainTable)) return;
  TField& pessoa = f.MainTable->FieldByName("TIPO_PESSOA_FAVORECIDO");
  // A kind made of spaces counts as not chosen. With a name filled in and the kind " ",
  // PessoaPadrao supplies the value; with no name the kind stays blank.
  if (!f.MainTable->FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString().empty() &&
      Trim(pessoa.AsString()).empty())
    pessoa.SetAsString(f.PessoaPadrao());
}

// The action is copied into the handler and runs long after the wiring has returned, so it may
// capture the dialog and the static tables but not references to local variables.
template <class Evento>
void AoTeclarF3(TWinControl* campo, Evento acao) {
  campo->OnKeyDown = [acao](TObject*, TKey& k, TShiftState) {
    if (k == VK_F3) acao();
  };
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit(TObject*) {
  SaiBancoCredito(*this, kCredito[0]);
}

// Leaving the paying bank proposes the credit bank, resolves the payer's name and payment layout,
// and finally calls MostraTabBanco. A null or 0 code skips straight to that last call.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject*) {
  TDataSet* linha = MainTable;
  if (!Aberta(linha)) return;
  const TField& pagador = linha->FieldByName("CODIGO_BANCO_MODALIDADE");
  if (!SemCodigo(pagador)) {
    if (Editando(linha)) {
      TQuery q(kDataBase);
      q.SQL.SetText(kSqlBancoFornecedor);
      q.ParamByName("titulo").SetAsString(linha->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString());
      q.ParamByName("titulo_modalidade")
          .SetAsString(linha->FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsString());
      q.Open();
      if (!q.IsEmpty()) {
        TField& banco = linha->FieldByName("CODIGO_BANCO_FORNECEDOR");
        // In edit state the query's bank replaces the field; in insert state it only fills a Null.
        // So 341 typed on a new row survives. A read-only field is never written.
        const bool toma = !banco.ReadOnly && (linha->State() == dsEdit || banco.IsNull());
        if (toma) banco.SetValue(q.FieldByName("CODIGO_BANCO_FORNECEDOR").Value());
        // The name is looked up from the field rather than from the query, so it matches the code
        // in the row even when the proposal was not taken.
        DefineTexto(*linha, "BANCO_CREDITO", NomeBanco(banco.Value()));
      }
    }
    // A bank without electronic remittance gives Null for both columns here, even though it exists
    // in the table, and is therefore refused below.
    const auto busca = [&](std::string_view coluna) {
      return BuscaCampo("ZUMAR_FIN.BANCO", coluna, "CODIGO_BANCO",
                        "REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL", pagador.Value());
    };
    const Variant nome = busca("NOME");
    DefineTexto(*linha, "BANCO_MODALIDADE", nome.IsNullOrEmpty() ? "" : nome.AsString());
    const Variant leiaute = busca("LEIAUTE_PAGFOR");
    leiaute_pagfor = leiaute.IsNullOrEmpty() ? "" : leiaute.AsString();
    // One test covers two cases: a bank not found and a bank whose layout is blank. All bank tabs
    // are hidden before Abort raises, and MostraTabBanco is not reached.
    if (Trim(leiaute_pagfor).empty()) {
      MessageDlg(kBancoNaoLocalizado, mtError, mbOK);
      for (const modalidades::AbaBanco& a : modalidades::AbasBanco())
        Find<TTabSheet>(a.aba)->SetTabVisible(false);
      Abort();
    }
  }
  MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TObject*) {
  if (!Aberta(MainTable) || MainTable->FieldByName("CODIGO_FILIAL").AsString().empty()) {
    lblFilialCitiBank->SetCaption("");
    return;
  }
  TQuery q(kDataBase);
  // The list statement is wrapped as a subquery so that its column alias can be filtered. It must
  // keep exposing columns named exactly "Código" and "Filial", as quoted names are case-sensitive.
  q.SQL.SetText("select /*PRG #6018 */ * from (" + SQL_FilialCitiBank +
                ") where \"Código\" = :codigo_filial");
  q.ParamByName("codigo_filial").SetAsString(MainTable->FieldByName("CODIGO_FILIAL").AsString());
  q.Open();
  lblFilialCitiBank->SetCaption(q.IsEmpty() ? "" : q.FieldByName("Filial").AsString());
}

// Handlers are assigned here outright, replacing earlier ones, whereas LigaContaFornecedor wraps
// the handler it finds. For an edit that both handle, this method has to run first or the digit
// check would be lost.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaConsultas() {
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  // F3 goes through the button's Click, so the key and the mouse share one search path.
  AoTeclarF3(DBEdit2, [this] { SpeedButton6->Click(); });
  SpeedButton6->OnClick = [this](TObject*) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    const Variant escolha = Pesquisa(kPesquisaBancoPagador, 2, true);
    if (escolha.IsNull() || !Aberta(MainTable)) return;
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(escolha.AsFloat());
    // Called by hand because the edit still has focus; the name, layout and tabs would otherwise
    // wait until the user leaves it.
    DBEdit2Exit(DBEdit2);
  };
  // The handlers keep a reference to the table entry itself. That holds because the table is
  // static; copying entries into a local variable and capturing that would leave dangling
  // references.
  for (const CampoCredito& c : kCredito) {
    auto* campo = Find<TDBEdit>(c.campo);
    campo->SetDataField("CODIGO_BANCO_FORNECEDOR");
    if (c.saida != SaidaCredito::Nenhuma)
      campo->OnExit = [this, &c](TObject*) { SaiBancoCredito(*this, c); };
    AoTeclarF3(campo, [this, &c] {
      if (AtendeF3(*this, c.f3, c.campo, c.botao)) Find<TControl>(c.botao)->Click();
    });
    Find<TControl>(c.botao)->OnClick = [this, &c](TObject*) { PesquisaBancoCredito(*this, c); };
    SetButtonIcons(*this, {{c.botao, "edit-find"}});
  }
  for (const CampoTributo& c : kTributos) {
    auto* campo = Find<TDBEdit>(c.campo);
    campo->SetDataField("CODIGO_PARAMETRO_PAG_INSS");
    campo->OnExit = [this, &c](TObject*) { SaiCodigoPagamento(*this, c); };
    // The tribute tabs search only through a button that is shown and enabled.
    AoTeclarF3(campo, [this, &c] {
      const TControl* b = Find<TControl>(c.botao);
      if (!c.consulta || (b->Enabled() && b->Visible())) Find<TControl>(c.botao)->Click();
    });
    Find<TControl>(c.botao)->OnClick = [this, &c](TObject*) { PesquisaCodigoPagamento(*this, c); };
    SetButtonIcons(*this, {{c.botao, "edit-find"}});
  }
  dbeCodReceitaUnb->SetDataField("CODIGO_RECEITA_TRIBUTO");
  dbeTipoDocUnb->SetDataField("TIPO_DOCUMENTO");
  // This button and the next open the same list but take different columns: 1 goes to
  // CODIGO_RECEITA_TRIBUTO, 3 to TIPO_DOCUMENTO. Each fills only its own column, so reordering the
  // statement's columns would break both.
  psqCodPagGPSUnb->OnClick = [this](TObject*) {
    EscolheDaLista(*this, "dbeCodReceitaUnb", "CODIGO_RECEITA_TRIBUTO", SQL_TipoDocUnb, 1);
  };
  psqTipoDocUnb->OnClick = [this](TObject*) {
    EscolheDaLista(*this, "dbeTipoDocUnb", "TIPO_DOCUMENTO", SQL_TipoDocUnb, 3);
  };
  AoTeclarF3(dbeCodReceitaUnb, [this] {
    if (psqCodPagGPSUnb->Visible()) psqCodPagGPSUnb->Click();
  });
  AoTeclarF3(dbeTipoDocUnb, [this] {
    if (psqTipoDocUnb->Visible()) psqTipoDocUnb->Click();
  });
  psqFilialCitiBank->OnClick = [this](TObject*) {
    EscolheDaLista(*this, "dbeFilialCitiBank", "CODIGO_FILIAL", SQL_FilialCitiBank, 1);
  };
  AoTeclarF3(dbeFilialCitiBank, [this] { psqFilialCitiBank->Click(); });
  dbeFilialCitiBank->OnExit = [this](TObject* s) { dbeFilialCitiBankExit(s); };
  for (std::string_view botao : kCadastroBancos) {
    Find<TControl>(botao)->OnClick = [](TObject*) { CadastraBancos(); };
    SetButtonIcons(*this, {{botao, "view-bank"}});
  }
  SetButtonIcons(*this, {{"SpeedButton6", "edit-find"},
                         {"psqCodPagGPSUnb", "edit-find"},
                         {"psqTipoDocUnb", "edit-find"},
                         {"psqFilialCitiBank", "edit-find"}});

  AdrockDBDateTimeEdit4->OnExit = [this](TObject*) {
    if (Editando(MainTable)) {
      TField& livre = MainTable->FieldByName("CAMPO_LIVRE");
      const std::string valor = livre.AsString();
      // Null, or text with neither a capital C nor D, becomes "C": "X" is overwritten while "D"
      // stays. The focus move below happens even when the row is not being edited.
      if (livre.IsNull() ||
          (valor.find('C') == std::string::npos && valor.find('D') == std::string::npos))
        livre.SetAsString("C");
    }
    if (AdrockRadioGroup2->CanFocus()) AdrockRadioGroup2->SetFocus();
  };
  AdrockDBRadioGroup6->OnExit = [this](TObject*) { PadraoFinalidade(*this); };
  DBEdit5->OnExit = [this](TObject*) { PadraoFinalidade(*this); };
  cxDBRadioGroup10->OnExit = [this](TObject*) {
    // While the document type group is hidden, no default is set and focus follows its normal
    // course. Once visible, a Null type becomes "01" and the group receives focus.
    if (!cxDBRadioGroup18->Visible()) return;
    if (Editando(MainTable)) {
      TField& tipo = MainTable->FieldByName("TIPO_DOCUMENTO");
      if (tipo.IsNull()) tipo.SetAsString("01");
    }
    if (cxDBRadioGroup18->CanFocus()) cxDBRadioGroup18->SetFocus();
  };
  // These edits share one handler that tests the RAZAO_SOCIAL_FAVORECIDO column, not the edit just
  // left.
  for (TDBEdit* e :
       {DBEdit32, edtSofisaFavorecido, edtBanrisulFavorecido, edtSafraFavorecido, DBEdit4})
    e->OnExit = [this](TObject*) { PadraoTipoPessoa(*this); };
}

}  // namespace zumar
