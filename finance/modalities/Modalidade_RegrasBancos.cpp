// The modality rules of the banks whose launch forms come from the
// electronic-payment tables (41 Banrisul, 422 Safra, 637 Sofisa, 756
// Sicoob): a sheet step that shows the sheet the launch-form code needs and
// sets its controls and chamber, and a reset step that, while a new row is
// being inserted, clears what that kind of payment does not use. The code
// groups are the quoted lists of the rules, tested by substring (so "4" is in
// "41"); the field sets are constants.
#include <string>
#include <string_view>

#include "finance/modalities/EstadoCampos.h"
#include "finance/modalities/FormasLancamento.h"
#include "finance/modalities/Modalidade_Dados.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using modalidades::NaLista;
using modalidades::ParaCada;

// The column sets are lists separated by blanks, split by ParaCada. Limpa skips a name the table
// lacks, so a misspelt column goes unnoticed.
constexpr std::string_view kBoleto =
    "CODIGO_BARRA_BOLETO LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 "
    "LINHA_DIGITAVEL_BLOCO4 DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO";
// The same set without CODIGO_BARRA_BOLETO, for the PIX codes.
constexpr std::string_view kBoletoSemCodigo =
    "LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 "
    "LINHA_DIGITAVEL_BLOCO4 DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO";
// Includes TIPO_CONTRIBUINTE, so clearing this set also removes the default that InicioLimpeza has
// just written.
constexpr std::string_view kTributo =
    "ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL CODIGO_RECEITA_TRIBUTO "
    "NUMERO_REFERENCIA_TRIBUTO TIPO_CONTRIBUINTE ID_CONTRIBUINTE NOME_CONTRIBUINTE EXERCICIO "
    "VALOR_OUTRAS_ENTIDADES CODIGO_PARAMETRO_PAG_INSS DESCRICAO_PARAMETRO_PAG_INSS "
    "ID_PARAMETRO_PAGAMENTO_INSS";
// FINALIDADE_DOC is left out because the branches that clear this set write "3" to it themselves.
constexpr std::string_view kTransferencia =
    "CODIGO_COMPENSACAO COMP_TIPO_SERVICO FINALIDADE_TED INDICATIVO_FORMA_PAGAMENTO";
// The same six columns that FormShow empties for a PIX row.
constexpr std::string_view kDadosBanco =
    "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR "
    "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR";

// A bank's sheets and controls, by name.
struct Banco {
  // The tables below fill this struct by position, and nearly all its fields are string views. A
  // field added or moved here without the same change in each table shifts the names without a
  // compile error. The number also picks the special cases of 41 and 637 in LimpaCampos.
  int banco;
  std::string_view paginas;  // the page control
  // Has to name each sheet of the bank, because InicioFolha hides just the ones listed; one left
  // out would stay visible from an earlier code.
  std::string_view folhas;   // all its sheets
  std::string_view favorecido;
  std::string_view credito, titulos, contas, tributo;
  // Disabled when the code itself decides the chamber, so the user cannot contradict it.
  std::string_view camara;            // the compensation group
  std::string_view bancoFornecedor;   // the credit sheet's bank edit
  std::string_view bancoTitulos;      // the titles sheet's bank edit
  // Item 1 of this group means the mode "L"; anything else means "B".
  std::string_view layoutContas;      // the bills-and-taxes layout group
  // Shown for code 16 alone, the same code for which the reset step keeps the reference and
  // payment-code columns.
  std::string_view tributoControles;  // the reference and payment-code controls
  std::string_view rotuloExercicio, editExercicio;
  // The reset step's lists.
  std::string_view grupoCredito, tiposMantidos, grupoCamara, grupoTitulos, grupoTributo;
  // Emptied by hand when the code moves to a credit or tax payment.
  std::string_view codigoBarraTitulos;  // the titles sheet's bar-code edit
  std::string_view rotulos;             // the supplier bank's and bar-code type's names
};

// PIX (45) shares the credit sheet here, so 45 belongs to the credit group and LimpaCampos treats
// it inside that branch. Code 11 is in no group; FolhaTitulosContasTributo tests it directly.
constexpr Banco kBanrisul = {
    41,
    "pgcBanrisulTipoDocumentos",
    "tabBanrisulContaCorrente tabBanrisulTT tabBanrisulContasTributosComCodigoBarras "
    "tabBanrisulTributo",
    "PnlBanrisulFavorecido",
    "tabBanrisulContaCorrente",
    "tabBanrisulTT",
    "tabBanrisulContasTributosComCodigoBarras",
    "tabBanrisulTributo",
    "rgpBanrisulCamaraCompensacao",
    "edtBanrisulBancoFornecedor",
    "edtBanrisulBancoFornecedorTT",
    "RdGTipoLayoutTributosBanrisul",
    "lblBanrisulTributoNumeroReferencia edtBanrisulTributoNumeroReferencia "
    "lblBanrisulTributoCodPagamento edtBanrisulTributoCodPagamento "
    "btnBanrisulTributoCodPagamento ettBanrisulTributoCodPagamento",
    "LblExercicioBanrisul",
    "edtExercicioBanrisul",
    "01, 03, 10, 41, 43, 45",
    "01, 10, 03, 41, 43, 45",
    "03, 41, 43, 10",
    "20, 30, 31",
    "16, 17, 18",
    "edtBanrisulCodBarraTT",
    "LblBancoFornBanrisul LblTipoCodigoBarraBanrisul",
};

// The PIX sheet is listed so that it gets hidden, but has no field of its own; MostraPaginaSofisa
// opens it by name. Codes 45 and 47 must stay out of the groups, or they would be taken by an
// earlier branch. Codes 50 and 70 are credit codes missing from the kept types, so a credit reset
// that follows one of them also resets the bar-code type.
constexpr Banco kSofisa = {
    637,
    "pgcSofisaTipoDocumentos",
    "tabSofisaContaCorrente tabSofisaTT tabSofisaContasTributosComCodigoBarras tabSofisaTributo "
    "tabSofisaPIX",
    "pnlSofisaFavorecido",
    "tabSofisaContaCorrente",
    "tabSofisaTT",
    "tabSofisaContasTributosComCodigoBarras",
    "tabSofisaTributo",
    "rgpSofisaCamaraCompensacao",
    "edtSofisaBancoFornecedor",
    "edtSofisaBancoFornecedorTT",
    "RdGTipoLayoutTributosSofisa",
    "lblSofisaTributoNumeroReferencia edtSofisaTributoNumeroReferencia "
    "lblSofisaTributoCodPagamento edtSofisaTributoCodPagamento btnSofisaTributoCodPagamento "
    "ettSofisaTributoCodPagamento",
    "LblExercicioSofisa",
    "edtExercicioSofisa",
    "01, 03, 05, 41, 43, 44, 50, 70",
    "01, 03, 05, 41, 43, 44",
    "03, 41, 43, 44",
    "30, 31",
    "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27",
    "edtSofisaCodBarraTT",
    "LblBancoFornSofisa LblTipoCodigoBarraSofisa",
};

// Has no PIX entry: codes 45 and 47 match no group, so the page control stays hidden, and the
// reset step does no more than InicioLimpeza.
constexpr Banco kSicoob = {
    756,
    "PgCSicoob",
    "TbSCreditoCCSicoob TbSDupBancariaSicoob TbSContasTributosComCodigoBarrasSicoob "
    "TbSTributoSicoob",
    "PnlFavorecidoCPF_CNPJSicoob",
    "TbSCreditoCCSicoob",
    "TbSDupBancariaSicoob",
    "TbSContasTributosComCodigoBarrasSicoob",
    "TbSTributoSicoob",
    "cxDBRadioGroup28",
    "DBEdit156",
    "DBEdtCodBancoFornSicoob",
    "RdGTipoLayoutTributosSicoob",
    "Label310 DBEdit189 Label320 Edt_CodigoPagamentoSicoob SpBCodigoPagamentoSicoob DBText25",
    "LblExercicioSicoob",
    "DBEditExercicioSicoob",
    "01, 03, 05, 41, 43",
    "01, 03, 05, 41, 43",
    "03, 41, 43",
    "30, 31",
    "16, 17, 18",
    "EdtCodBarraSicoob",
    "LblBancoFornSicoob LblTipoCodigoBarraSicoob",
};

// Safra's codes are letters and it has two sheets, so its steps are written out instead of using a
// Banco table.
constexpr std::string_view kSafraFolhas = "tabSafraContaCorrente tabSafraTitulo";

// Guards the writes of the sheet steps, so that just looking at a stored row does not change it.
bool Editando(const TDataSet& m) {
  return m.State() == dsEdit || m.State() == dsInsert;
}

std::string Codigo(const F& f) {
  return f.MainTable->FieldByName("MODALIDADE_PAGAMENTO").AsString();
}

// The caller must make sure the row is being edited or inserted; no state is checked here.
void Limpa(TDataSet& m, std::string_view colunas) {
  ParaCada(colunas, [&](std::string_view c) {
    if (TField* f = m.FindField(c)) f->Clear();
  });
}

// Find's result is used unchecked here and in the helpers below, so each listed name has to exist
// on the form with a fitting type.
void Habilita(const F& f, std::string_view nomes, bool sim) {
  ParaCada(nomes, [&](std::string_view n) { f.Find<TControl>(n)->SetEnabled(sim); });
}

void Mostra(const F& f, std::string_view nomes, bool sim) {
  ParaCada(nomes, [&](std::string_view n) { f.Find<TControl>(n)->SetVisible(sim); });
}

// For edits, which go through HabilitaCampo instead of a bare SetEnabled.
void Usavel(const F& f, std::string_view nomes, bool sim) {
  ParaCada(nomes, [&](std::string_view n) { HabilitaCampo(*f.Find<TWinControl>(n), sim); });
}

// Runs the exit handler as if the user had left the control, so that what depends on a value
// loaded from the row is brought up to date. Without a handler nothing happens.
void Sai(const F& f, std::string_view nome) {
  auto* c = f.Find<TWinControl>(nome);
  if (c->OnExit) c->OnExit(c);
}

void Clica(TControl& c) {
  if (c.OnClick) c.OnClick(&c);
}

// The sheet's page control shown, the sheet active with its tab shown.
void MostraFolha(const F& f, std::string_view paginas, std::string_view folha) {
  f.Find<TPageControl>(paginas)->SetVisible(true);
  auto* aba = f.Find<TTabSheet>(folha);
  aba->SetTabVisible(true);
  f.Find<TPageControl>(paginas)->SetActivePage(aba);
}

// The page control and every tab hidden, the favoured panel shown.
void InicioFolha(const F& f, std::string_view paginas, std::string_view folhas,
                 std::string_view favorecido) {
  // Starting from everything hidden means that a code no branch knows leaves no sheet of the
  // previous code on screen.
  f.Find<TPageControl>(paginas)->SetVisible(false);
  ParaCada(folhas, [&](std::string_view n) { f.Find<TTabSheet>(n)->SetTabVisible(false); });
  f.Find<TControl>(favorecido)->SetVisible(true);
}

// A bank of 0 means none was given, so the handler has nothing to work on.
void SaiBancoFornecedor(const F& f, const Banco& b) {
  if (f.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat() > 0) Sai(f, b.bancoFornecedor);
}

// Looks at the text on screen and not at the column; a text of blanks counts as empty.
void SaiBancoTitulos(const F& f, std::string_view edit) {
  if (!Trim(f.Find<TControl>(edit)->Text()).empty()) Sai(f, edit);
}

// The chamber the code fixes: "700" for DOC, "018" for a TED.
const char* CamaraDoCodigo(std::string_view codigo) {
  // Each code other than "03" gives "018", even one that is no transfer. The callers therefore
  // test the bank's chamber group first.
  return codigo == "03" ? "700" : "018";
}

// With item 0 or no item chosen the mode is "B". FormShow puts Sicoob's group back to item 0, so
// that bank starts there.
void ModoContas(F& f, const Banco& b) {
  f.AjustaModoCodigoBarra(f.Find<TRadioGroup>(b.layoutContas)->ItemIndex() == 1 ? "L" : "B");
}

// The tribute sheet: a DARF or a simplified DARF dates its period by the day.
void FolhaTributo(const F& f, const Banco& b, std::string_view codigo) {
  MostraFolha(f, b.paginas, b.tributo);
  // Undoes what InicioFolha has just done: a tax payment shows no favoured party.
  Mostra(f, b.favorecido, false);
  Mostra(f, b.tributoControles, false);
  // Codes 16 and 18 take eight digits, such as 31012024, while 17 takes six, such as 012024.
  // Caption and length must change together, or the edit would cut off the date it asks for.
  const bool diario = NaLista("16, 18", codigo);
  f.Find<TLabel>(b.rotuloExercicio)
      ->SetCaption(diario ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)");
  f.Find<TDBEdit>(b.editExercicio)->SetMaxLength(diario ? 8 : 6);
  if (codigo == "16") Mostra(f, b.tributoControles, true);
}

// Sofisa's and Sicoob's credit sheet: a transfer code fixes the chamber of
// a stored row; the other codes have none.
void FolhaCreditoComCamara(F& f, const Banco& b, std::string_view codigo) {
  // The group is enabled first and disabled again for a transfer code, so a change from "03" to
  // "01" gives it back to the user.
  TDataSet& m = *f.MainTable;
  MostraFolha(f, b.paginas, b.credito);
  f.Find<TControl>(b.camara)->SetEnabled(true);
  SaiBancoFornecedor(f, b);
  if (NaLista(b.grupoCamara, codigo)) {
    f.Find<TControl>(b.camara)->SetEnabled(false);
    // A row being inserted is left out here because LimpaCampos writes the same chamber to it. For
    // code "03" both give "700", for "41" both give "018".
    if (m.State() == dsEdit)
      m.FieldByName("CODIGO_COMPENSACAO").SetAsString(CamaraDoCodigo(codigo));
  } else if (Editando(m)) {
    // Drops the chamber left by an earlier transfer code, in a stored row as well as in a new one.
    m.FieldByName("CODIGO_COMPENSACAO").Clear();
  }
}

// The titles, bills and tax sheets, alike in every bank that has them;
// false when the code opens none of them.
bool FolhaTitulosContasTributo(F& f, const Banco& b, std::string_view codigo) {
  // The tests run in the order titles, bills, taxes. The false at the end lets MostraPaginaSofisa
  // go on to its PIX sheet.
  if (NaLista(b.grupoTitulos, codigo)) {
    MostraFolha(f, b.paginas, b.titulos);
    f.MontaGridBoleto();
    SaiBancoTitulos(f, b.bancoTitulos);
  } else if (codigo == "11") {
    // The layout group decides how the code is typed, so the mode is set again each time the sheet
    // opens.
    MostraFolha(f, b.paginas, b.contas);
    ModoContas(f, b);
  } else if (NaLista(b.grupoTributo, codigo)) {
    FolhaTributo(f, b, codigo);
  } else {
    return false;
  }
  return true;
}

// True means a row is being inserted and has its defaults. In any other state nothing is written
// and the callers stop, which keeps the reset step away from stored rows.
bool InicioLimpeza(const F& f) {
  if (f.MainTable == nullptr || !f.MainTable->Active() || f.MainTable->State() != dsInsert)
    return false;
  TDataSet& m = *f.MainTable;
  // The favoured party is the supplier's (or the payable's favoured party):
  // a company's CNPJ under "Física" would be refused, or paid to nobody.
  m.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString(f.PessoaPadrao());
  // Survives for tax codes and for codes without a branch; the credit and titles branches clear it
  // again with kTributo.
  m.FieldByName("TIPO_CONTRIBUINTE").SetAsFloat(2);
  TField& banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
  // "No bank" is kept as null, not as 0.
  if (!banco.IsNull() && banco.AsFloat() == 0) banco.Clear();
  return true;
}

// Column and captions go together, so that no label describes a type the row has lost.
void ReiniciaTipoCodigoBarras(const F& f, const Banco& b) {
  f.MainTable->FieldByName("ID_TIPO_CODBAR").Clear();
  ParaCada(b.rotulos, [&](std::string_view n) { f.Find<TLabel>(n)->SetCaption(""); });
}

// With sempre false a value already in the column wins and the default fills just an empty one.
void DefineSe(TField& campo, const char* valor, bool sempre) {
  if (sempre || campo.AsString().empty()) campo.SetAsString(valor);
}

// The reset step of Banrisul, Sofisa and Sicoob. `tipoChave` is the Banrisul
// key type the user chose: the sheet step has just cleared it from the row,
// and only the type "Dados Bancários" (4) pays to the account itself.
void LimpaCampos(F& f, const Banco& b, int tipoChave = -1) {
  // Runs after the sheet step. The branches are tested in order and each returns, so a code is
  // handled once; a code without a branch keeps what InicioLimpeza wrote.
  if (!InicioLimpeza(f)) return;
  TDataSet& m = *f.MainTable;
  const std::string codigo = Codigo(f);
  if (NaLista(b.grupoCredito, codigo)) {
    f.Find<TControl>(b.camara)->SetEnabled(true);
    Limpa(m, kBoleto);
    Limpa(m, kTributo);
    // INDICATIVO_FORMA_PAGAMENTO is emptied here, so the DefineSe below finds it empty and writes
    // "01" for each of the banks.
    Limpa(m, "INDICATIVO_FORMA_PAGAMENTO VALOR_DOCUMENTO");
    f.Find<TControl>(b.codigoBarraTitulos)->SetText("");
    // Compares with the previous code, not the new one. Going from "30" to "01" resets the
    // bar-code type; going from "03" to "01" keeps it, and so does an empty previous code.
    if (!f.V_ModalidadePagamento.empty() && !NaLista(b.tiposMantidos, f.V_ModalidadePagamento))
      ReiniciaTipoCodigoBarras(f, b);
    f.Q_Grid->Close();
    // Banrisul keeps what the user chose; the others always take the defaults.
    const bool sempre = b.banco != 41;
    DefineSe(m.FieldByName("FINALIDADE_TED"), "5", sempre);
    DefineSe(m.FieldByName("FINALIDADE_DOC"), "20", sempre);
    DefineSe(m.FieldByName("COMP_TIPO_SERVICO"), "01", sempre);
    DefineSe(m.FieldByName("INDICATIVO_FORMA_PAGAMENTO"), "01", false);
    // Code "03" gets "700" and a locked group. A code such as "01" gets an empty chamber and a
    // group the user can set.
    if (NaLista(b.grupoCamara, codigo)) {
      f.Find<TControl>(b.camara)->SetEnabled(false);
      m.FieldByName("CODIGO_COMPENSACAO").SetAsString(CamaraDoCodigo(codigo));
    } else {
      m.FieldByName("CODIGO_COMPENSACAO").Clear();
    }
    // Stored after the comparison above, which needs the old value.
    f.V_ModalidadePagamento = codigo;
    if (b.banco == 41 && codigo == "45") {
      // Code 45 is outside Banrisul's chamber group, so the lines above have just emptied this
      // column; "009" has to be written after them.
      m.FieldByName("CODIGO_COMPENSACAO").SetAsString("009");
      // Only a key of the type "Dados Bancários" pays to the account itself.
      if (tipoChave < 4) {
        // An index of -1, no type chosen, comes here too, so the account is kept just for item 4.
        Limpa(m, kDadosBanco);
        Limpa(m, "TIPO_CHAVE CHAVE_PIX");
      }
      Limpa(m, "PIX_QRCODE");
      Limpa(m, kBoletoSemCodigo);
      // For items 0 to 3 the key has just been emptied, so the supplier's PIX is asked for. With
      // item 4 this happens just when the row has no key.
      if (m.FieldByName("CHAVE_PIX").AsString().empty()) f.PixDoFornecedor();
      // Comes last so that the handler sees the final values of the row.
      Clica(*f.ckb_Banrisul_tipo_chave_pix);
    }
    return;
  }
  // A title needs no transfer or tax data. Its own columns are emptied too, so the bar code of an
  // earlier title does not stay in the row.
  if (NaLista(b.grupoTitulos, codigo)) {
    Limpa(m, kTransferencia);
    Limpa(m, kTributo);
    Limpa(m, kBoleto);
    m.FieldByName("FINALIDADE_DOC").SetAsString("3");
    f.V_ModalidadePagamento = codigo;
    return;
  }
  if (NaLista(b.grupoTributo, codigo)) {
    Limpa(m, kTransferencia);
    Limpa(m, kBoleto);
    Limpa(m, "ID_TIPO_CODBAR VALOR_DOCUMENTO");
    f.Find<TControl>(b.codigoBarraTitulos)->SetText("");
    ParaCada(b.rotulos, [&](std::string_view n) { f.Find<TLabel>(n)->SetCaption(""); });
    f.Q_Grid->Close();
    // Code 16 keeps the reference and the payment code, whose controls FolhaTributo shows for it
    // alone.
    if (codigo != "16")
      Limpa(m,
            "NUMERO_REFERENCIA_TRIBUTO CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS "
            "DESCRICAO_PARAMETRO_PAG_INSS");
    m.FieldByName("FINALIDADE_DOC").SetAsString("3");
    f.V_ModalidadePagamento = codigo;
    return;
  }
  // Drops account, key and QR code alike, so the user fills in what the chosen code needs.
  // V_ModalidadePagamento is left as it was: after "30", "45" and then "01", the credit branch
  // still compares with "30".
  if (b.banco == 637 && NaLista("45, 47", codigo)) {
    Limpa(m, kDadosBanco);
    Limpa(m, "TIPO_CHAVE CHAVE_PIX PIX_QRCODE");
    Limpa(m, kBoletoSemCodigo);
  }
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaBanrisul() {
  const Banco& b = kBanrisul;
  TDataSet& m = *MainTable;
  InicioFolha(*this, b.paginas, b.folhas, b.favorecido);
  // Has to be read before the next line clears TIPO_CHAVE, the column of the key type.
  // LimpaCamposBanrisul passes the saved index on to LimpaCampos.
  dados_->tipoChaveBanrisul = ckb_Banrisul_tipo_chave_pix->ItemIndex();
  if (m.State() == dsInsert) Limpa(m, "CODIGO_COMPENSACAO TIPO_CHAVE");
  const std::string codigo = Codigo(*this);
  if (NaLista("01, 03, 05, 10, 41, 43, 45", codigo)) {
    MostraFolha(*this, b.paginas, b.credito);
    rgpBanrisulCamaraCompensacao->SetEnabled(true);
    // The sheet serves both accounts and PIX, so it first takes the account form, with PIX off and
    // the bank edits on. Code 45 turns the PIX controls on further down.
    Habilita(*this, "pnlBanrisulPix ckb_Banrisul_tipo_chave_pix ckb_Banrisul_tipo_conta_pix",
             false);
    Usavel(*this, "edt_Banrisul_chave_pix", false);
    Usavel(*this,
           "edtBanrisulBancoFornecedor edtBanrisulAgenciaFornecedor "
           "edtBanrisulDigitoAgenciaFornecedor edtBanrisulContaCorrenteFornecedor "
           "edtBanrisulDigitoContaCorrenteFornecedor",
           true);
    btnBanrisulBancoFornecedor->SetEnabled(true);
    SaiBancoFornecedor(*this, b);
    // Leaves the choice of chamber to the user for 01 and 10.
    rgpBanrisulCamaraCompensacao->SetEnabled(!NaLista("03, 05, 41, 43, 45", codigo));
    if (NaLista("01, 03, 05, 41, 43", codigo)) {
      // Codes 03 and 05 give "700", 41 and 43 give "018". Code 01 is passed over, so the chamber
      // of a stored row stays.
      if (Editando(m) && codigo != "01")
        m.FieldByName("CODIGO_COMPENSACAO").SetAsString(NaLista("03, 05", codigo) ? "700" : "018");
    } else if (codigo == "45") {
      Habilita(*this, "pnlBanrisulPix ckb_Banrisul_tipo_chave_pix ckb_Banrisul_tipo_conta_pix",
               true);
      Usavel(*this, "edt_Banrisul_chave_pix", true);
      rgpBanrisulCamaraCompensacao->SetEnabled(false);
      if (Editando(m)) m.FieldByName("CODIGO_COMPENSACAO").SetAsString("009");
    }
    // Run after the enabling above, so the handler has the last word on the controls of the key
    // type.
    Clica(*ckb_Banrisul_tipo_chave_pix);
  } else {
    FolhaTitulosContasTributo(*this, b, codigo);
  }
  // Taken at the end, once the code has set the chamber. LimpaCamposBanrisul takes it again
  // because the reset may change it.
  dados_->camaraBanrisul = rgpBanrisulCamaraCompensacao->ItemIndex();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposBanrisul() {
  LimpaCampos(*this, kBanrisul, dados_->tipoChaveBanrisul);
  dados_->camaraBanrisul = rgpBanrisulCamaraCompensacao->ItemIndex();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSafra() {
  TDataSet& m = *MainTable;
  InicioFolha(*this, "pgcSafraTipoDocumentos", kSafraFolhas, "PnlSafraFavorecido");
  if (m.State() == dsInsert) Limpa(m, "CODIGO_COMPENSACAO TIPO_CHAVE");
  const std::string codigo = Codigo(*this);
  if (NaLista("CC, DOC, TED, CHQ", codigo)) {
    MostraFolha(*this, "pgcSafraTipoDocumentos", "tabSafraContaCorrente");
    const bool cheque = codigo == "CHQ";
    pnlSafraCamaraCompensacao->SetVisible(!cheque);
    if (!cheque) {
      tabSafraContaCorrente->SetCaption("DOC / TED / Crédito em Conta");
      // The code alone fixes the item: DOC is 0, TED is 1 and CC falls to 2. The group is
      // therefore locked.
      rgpSafraCamaraCompensacao->SetItemIndex(codigo == "DOC" ? 0 : codigo == "TED" ? 1 : 2);
      rgpSafraCamaraCompensacao->SetEnabled(false);
    } else {
      tabSafraContaCorrente->SetCaption("Cheque Administrativo");
    }
    Usavel(*this, "edtSafraBancoFornecedor", true);
    btnSafraBancoFornecedor->SetEnabled(true);
    if (m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat() > 0)
      Sai(*this, "edtSafraBancoFornecedor");
    // The credit sheet sets both groups each time, while the titles sheet below sets them just
    // when nothing is chosen and so keeps the row's values.
    rgSafraTipoDocumento->SetItemIndex(5);
    rgSafraCodigoOcorrencia->SetItemIndex(0);
  } else if (NaLista("CAB, COB", codigo)) {
    MostraFolha(*this, "pgcSafraTipoDocumentos", "tabSafraTitulo");
    tabSafraTitulo->SetCaption("Liquidação de cobrança");
    MontaGridBoleto();
    SaiBancoTitulos(*this, "edtSafraBancoFornecedorTT");
    if (rgSafraTipoDocumentoTT->ItemIndex() < 0) rgSafraTipoDocumentoTT->SetItemIndex(5);
    if (rgSafraCodigoOcorrenciaTT->ItemIndex() < 0) rgSafraCodigoOcorrenciaTT->SetItemIndex(0);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSafra() {
  // The same test that InicioLimpeza makes, so its result need not be checked below.
  if (MainTable == nullptr || !MainTable->Active() || MainTable->State() != dsInsert) return;
  TDataSet& m = *MainTable;
  InicioLimpeza(*this);
  m.FieldByName("INDICATIVO_FORMA_PAGAMENTO").SetAsString("01");
  m.FieldByName("TIPO_DOCUMENTO").SetAsString("OUT");
  const std::string codigo = Codigo(*this);
  if (NaLista("CC, DOC, TED, CHQ", codigo)) {
    Limpa(m, kBoleto);
    Limpa(m, kTributo);
    // FINALIDADE_DOC is emptied here, with no default written in its place as the other three
    // banks do.
    Limpa(m, "VALOR_DOCUMENTO FINALIDADE_DOC");
    edtSafraCodBarraTT->SetText("");
    Q_Grid->Close();
    V_ModalidadePagamento = codigo;
  } else if (NaLista("CAB, COB", codigo)) {
    // Not kTransferencia, because that set would also clear the INDICATIVO_FORMA_PAGAMENTO written
    // above.
    Limpa(m, "CODIGO_COMPENSACAO COMP_TIPO_SERVICO FINALIDADE_TED FINALIDADE_DOC");
    Limpa(m, kTributo);
    Limpa(m, kBoleto);
    m.FieldByName("ID_TIPO_CODBAR").Clear();
    LblBancoFornSafra->SetCaption("");
    LblTipoCodigoBarraSafra->SetCaption("");
    V_ModalidadePagamento = codigo;
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSofisa() {
  const Banco& b = kSofisa;
  InicioFolha(*this, b.paginas, b.folhas, b.favorecido);
  const std::string codigo = Codigo(*this);
  if (NaLista(b.grupoCredito, codigo)) {
    // Unlike Banrisul's, this step does not empty the chamber and key type of a new row; the reset
    // step does it.
    FolhaCreditoComCamara(*this, b, codigo);
  } else if (!FolhaTitulosContasTributo(*this, b, codigo) && NaLista("45, 47", codigo)) {
    MostraFolha(*this, b.paginas, "tabSofisaPIX");
    // Code 45 opens the key and its type, 47 the QR code, so just the data of the chosen form can
    // be typed.
    ckb_Sofisa_tipo_chave_pix->SetEnabled(codigo == "45");
    edt_Sofisa_chave_pix->SetEnabled(codigo == "45");
    edt_sofisa_pix_qrcode->SetEnabled(codigo == "47");
    ckb_sofisa_tipo_do_pagamento->SetItemIndex(0);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSofisa() {
  // The key type stays at its default of -1, which matters just inside the branch for bank 41.
  LimpaCampos(*this, kSofisa);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSicoob() {
  const Banco& b = kSicoob;
  InicioFolha(*this, b.paginas, b.folhas, b.favorecido);
  const std::string codigo = Codigo(*this);
  // These are the codes of kSicoob.grupoCredito written out again; a new credit code has to go
  // into both.
  if (NaLista("01, 03, 05, 41, 43", codigo)) {
    FolhaCreditoComCamara(*this, b, codigo);
  } else {
    FolhaTitulosContasTributo(*this, b, codigo);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSicoob() {
  LimpaCampos(*this, kSicoob);
}

}  // namespace zumar
