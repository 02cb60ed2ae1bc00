// The payable detail's header lookups and checks: each code (company,
// billing place, species, supplier, bank, currency, favoured party) has a
// search button, an F3 key on its edit and an exit that checks the code and
// fills the name shown beside it; the title number is cleaned of the
// characters electronic-payment files refuse. Values reach the searches
// bound, never pasted into their statements.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// Each character (UTF-8) and what it becomes; every other character,
// 'Ç', 'ç', 'Ñ' and 'ñ' included, stays.
struct Troca {
  std::string_view de;
  char para;
};
constexpr Troca kTrocas[] = {
    {"$", '.'}, {"@", '.'}, {"^", '.'}, {"`", '.'}, {"~", '.'}, {"ª", '.'}, {"´", '.'}, {"º", '.'},
    {"À", 'A'}, {"Á", 'A'}, {"Â", 'A'}, {"Ã", 'A'}, {"Ä", 'A'}, {"È", 'E'}, {"É", 'E'}, {"Ê", 'E'},
    {"Ë", 'E'}, {"Ì", 'I'}, {"Í", 'I'}, {"Î", 'I'}, {"Ï", 'I'}, {"Ò", 'O'}, {"Ó", 'O'}, {"Ô", 'O'},
    {"Õ", 'O'}, {"Ö", 'O'}, {"Ù", 'U'}, {"Ú", 'U'}, {"Û", 'U'}, {"Ü", 'U'}, {"à", 'a'}, {"á", 'a'},
    {"â", 'a'}, {"ã", 'a'}, {"ä", 'a'}, {"è", 'e'}, {"é", 'e'}, {"ê", 'e'}, {"ë", 'e'}, {"ì", 'i'},
    {"í", 'i'}, {"î", 'i'}, {"ï", 'i'}, {"ò", 'o'}, {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ö", 'o'},
    {"ù", 'u'}, {"ú", 'u'}, {"û", 'u'}, {"ü", 'u'},
};

constexpr int kIniciado = 1;
constexpr int kContendo = 3;

constexpr const char* kSqlEmpresa =
    "select /*PRG #4044*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" "
    "from zumar_fis.empresa where codigo_empresa in (select * from zumar.empresas_permitidas)";

// The species granted to the connected user, whose name is bound.
constexpr const char* kSqlEspecie =
    "SELECT /*PRG #4044*/ E.descricao \"Descrição\", E.Codigo_especie \"Código\"\n"
    "  FROM ZUMAR_FIN.ESPECIE_TITULO E\n"
    " WHERE E.sequencial_especie_titulo IN (SELECT U.id_especie_titulo\n"
    "                                         FROM zumar_fin.especie_titulo_usuario U\n"
    "                                        WHERE U.usuario = :usuario)\n"
    "  ORDER BY descricao";

constexpr const char* kSqlFornecedor =
    "SELECT /*PRG #4044*/ F.razao_social \"Nome\", F.codigo_fornecedor \"Código\", F.cgc "
    "\"CNPJ\", F.nome_fantasia \"Nome Fantasia\" FROM ZUMAR_MAT.Fornecedor F, "
    "zumar_ven.v_entidade e WHERE F.situacao = 'A' and F.id_entidade = e.id_entidade ";

constexpr const char* kSqlBanco =
    "SELECT /*PRG #4044*/ Nome \"Banco\", Codigo_Banco \"Código\"\n"
    "  FROM ZUMAR_FIN.Banco \n"
    " WHERE nome like :wordsearch ";

constexpr const char* kSqlIndice =
    "SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\"\n"
    "  FROM ZUMAR_FIN.Indice";

// The favoured parties of the title's supplier: the suppliers whose entity is
// favoured by a bank account of the supplier's entity.
constexpr const char* kSqlFavorecido =
    "SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\", "
    "CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA "
    "\"Agência\", F.CGC \"CNPJ\" FROM ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE CCE, "
    "ZUMAR_MAT.FORNECEDOR F, ZUMAR_MAT.FORNECEDOR F2 WHERE CCE.ID_ENTIDADE_FAVORECIDO = "
    "F.ID_ENTIDADE AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = "
    ":codigo_fornecedor";

constexpr const char* kSqlFornecedorAtivo =
    "SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, \n"
    "       ZUMAR_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade \n"
    "  FROM zumar_mat.fornecedor \n"
    " WHERE codigo_fornecedor = :codigo_fornecedor and situacao = 'A' ";

constexpr const char* kSqlMascara =
    "SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA\n"
    "  FROM ZUMAR.CONFIG_ZUMAR C";

constexpr const char* kCondicaoEspecieUsuario =
    "E.SEQUENCIAL_ESPECIE_TITULO IN (SELECT U.ID_ESPECIE_TITULO FROM "
    "ZUMAR_FIN.ESPECIE_TITULO_USUARIO U WHERE U.USUARIO = :USUARIO)";

bool EmEdicao(const TDataSet* t) {
  return t != nullptr && (t->State() == dsInsert || t->State() == dsEdit);
}

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

std::string LimpaNumeroTitulo(std::string_view numero) {
  std::string limpo;
  for (std::size_t i = 0; i < numero.size();) {
    bool trocado = false;
    for (const Troca& t : kTrocas) {
      if (numero.substr(i, t.de.size()) == t.de) {
        limpo += t.para;
        i += t.de.size();
        trocado = true;
        break;
      }
    }
    if (!trocado) limpo += numero[i++];
  }
  return limpo;
}

void Edita(TDataSet& t) {
  if (!EmEdicao(&t)) t.Edit();
}

// The edit's text as a code; a text that is no whole number is none (0).
int Codigo(const TDBEdit* edit) {
  return StrToIntDef(Trim(edit->Text()), 0);
}

// An edit with a code typed while the record is being inserted or changed.
bool ConfereCodigo(const TDataSet* t, const TDBEdit* edit) {
  return EmEdicao(t) && !Trim(edit->Text()).empty();
}

std::string Texto(const Variant& v) {
  return v.IsNullOrEmpty() ? std::string() : v.AsString();
}

// The search of the newer dialog with the chosen value written into the
// edit's field and the edit's exit run next, as if the user had left it.
template <class Saida>
void Escolhe(TF_Titulo_Pagar_Detalhe& d, TDBEdit* edit, const Variant& escolha, Saida saida,
             TObject* botao) {
  if (escolha.IsNullOrEmpty()) return;
  TDataSet& t = *d.MainTable;
  Edita(t);
  t.FieldByName(edit->DataField()).SetValue(escolha);
  (d.*saida)(botao);
}

}  // namespace

void Detalhe::VerificaEmpresaPermitida(int CodigoEmpresa, TWinControl* Controle) {
  TQuery q(kDataBase);
  q.SQL.SetText("select * from zumar.empresas_permitidas where codigo_empresa = :codigo_empresa");
  q.ParamByName("codigo_empresa").SetAsInteger(CodigoEmpresa);
  q.Open();
  if (!q.IsEmpty()) return;
  Foca(Controle);
  throw Exception("Empresa não permitida!");
}

void Detalhe::DBEdit20Exit(TObject*) {
  if (!ConfereCodigo(MainTable, DBEdit20)) return;
  VerificaEmpresaPermitida(Codigo(DBEdit20), DBEdit20);
  VerificaLocalCobranca();
  TDataSet& t = *MainTable;
  t.FieldByName("RAZAO_SOCIAL_EMPRESA")
      .SetAsString(Texto(BuscaCampo("ZUMAR_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", "",
                                    t.FieldByName("CODIGO_EMPRESA").Value())));
}

void Detalhe::DBEdit13Exit(TObject*) {
  if (!ConfereCodigo(MainTable, DBEdit13)) return;
  VerificaEmpresaPermitida(Codigo(DBEdit13), DBEdit13);
  TDataSet& t = *MainTable;
  t.FieldByName("RAZAO_SOCIAL_LOCAL")
      .SetAsString(Texto(BuscaCampo("ZUMAR_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", "",
                                    t.FieldByName("CODIGO_EMPRESA_LOCAL").Value())));
}

// A supplier that is not found or not active loses its name (the post then
// refuses the title); an inactive entity or a blocked supplier is refused.
void Detalhe::DBEdit2Exit(TObject*) {
  if (!ConfereCodigo(MainTable, DBEdit2)) return;
  TDataSet& t = *MainTable;
  TQuery q(kDataBase);
  q.SQL.SetText(kSqlFornecedorAtivo);
  q.ParamByName("codigo_fornecedor").SetValue(t.FieldByName("CODIGO_FORNECEDOR").Value());
  q.Open();
  if (q.IsEmpty()) {
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear();
    return;
  }
  t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(q.FieldByName("razao_social").Value());
  t.FieldByName("CGC_FORNECEDOR").SetValue(q.FieldByName("cgc").Value());
  t.FieldByName("TIPO_PESSOA_FORNECEDOR").SetValue(q.FieldByName("tipo_pessoa").Value());
  const TField& entidade = q.FieldByName("id_entidade");
  if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) {
    MessageDlg(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, mbOK);
    Abort();
  }
  if (q.FieldByName("situacao").AsString() == "B") {
    MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado",
               "Fornecedor bloqueado", MB_OK | MB_ICONWARNING);
    Foca(DBEdit2);
    Abort();
  }
}

// A bank code of no bank is refused and keeps the focus.
void Detalhe::DBEdit10Exit(TObject*) {
  if (!ConfereCodigo(MainTable, DBEdit10)) return;
  TDataSet& t = *MainTable;
  const Variant nome = BuscaCampo("ZUMAR_FIN.Banco", "Nome", "Codigo_Banco", "",
                                  t.FieldByName("CODIGO_BANCO").Value());
  t.FieldByName("NOME_BANCO").SetAsString(Texto(nome));
  if (nome.IsNull()) {
    MessageDlg("Banco inválido!", mtWarning, mbOK);
    Foca(DBEdit10);
    Abort();
  }
}

void Detalhe::b_EmpresaClick(TObject* Sender) {
  Foca(DBEdit20);
  Escolhe(*this, DBEdit20, F_PesquisaGlobal5->Open(kSqlEmpresa, 1, 2, kIniciado, pgWordSearch, ""),
          &Detalhe::DBEdit20Exit, Sender);
}

void Detalhe::B_LocalClick(TObject* Sender) {
  Foca(DBEdit13);
  Escolhe(*this, DBEdit13, F_PesquisaGlobal5->Open(kSqlEmpresa, 1, 2, kIniciado, pgWordSearch, ""),
          &Detalhe::DBEdit13Exit, Sender);
}

void Detalhe::b_FornecedorClick(TObject* Sender) {
  Foca(DBEdit2);
  Escolhe(*this, DBEdit2,
          F_PesquisaGlobal5->Open(kSqlFornecedor, 2, 1, kIniciado, pgWordSearch, ""),
          &Detalhe::DBEdit2Exit, Sender);
}

namespace {
// The older dialog over a statement, its result column and word search.
Variant PesquisaSimples(const char* sql, int resultado, bool palavra,
                        ValoresCondicao valores = {}) {
  TF_PesquisaGlobal& p = *F_PesquisaGlobal;
  p.Query.SQL.SetText(sql);
  p.ResultField = resultado;
  p.WordSearch = palavra;
  p.Valores = std::move(valores);
  return p.Open();
}
}  // namespace

void Detalhe::B_EspecieClick(TObject* Sender) {
  Foca(DBEdit15);
  Escolhe(
      *this, DBEdit15,
      PesquisaSimples(kSqlEspecie, 2, false, {{"usuario", Variant(UpperCase(Trim(GetUsuario())))}}),
      &Detalhe::DBEdit15Exit, Sender);
}

void Detalhe::b_BancoClick(TObject* Sender) {
  Foca(DBEdit10);
  Escolhe(*this, DBEdit10, PesquisaSimples(kSqlBanco, 2, true), &Detalhe::DBEdit10Exit, Sender);
}

void Detalhe::b_indiceClick(TObject* Sender) {
  Foca(DBEdit4);
  Escolhe(*this, DBEdit4, PesquisaSimples(kSqlIndice, 2, false), &Detalhe::DBEdit4Exit, Sender);
}

void Detalhe::btnFavorecidoClick(TObject* Sender) {
  TDataSet& t = *MainTable;
  if (t.FieldByName("CODIGO_FORNECEDOR").IsNull() ||
      t.FieldByName("CODIGO_FORNECEDOR").AsString().empty()) {
    MessageDlg("Informe o Fornecedor!", mtError, mbOK);
    Abort();
  }
  Foca(edtFavorecido);
  Escolhe(
      *this, edtFavorecido,
      F_PesquisaGlobal5->Open(kSqlFavorecido, 1, 2, kContendo, pgWordSearch, "",
                              {{"codigo_fornecedor", t.FieldByName("CODIGO_FORNECEDOR").Value()}}),
      &Detalhe::edtFavorecidoExit, Sender);
}

// The favoured party and its bank account among the accounts of the title's supplier.
void Detalhe::edtFavorecidoExit(TObject*) {
  TDataSet& t = *MainTable;
  const TField& codigo = t.FieldByName("CODIGO_FAVORECIDO");
  if (codigo.IsNull() || codigo.AsString().empty() || codigo.AsFloat() == 0) return;
  Edita(t);
  const std::unique_ptr<TParams> conta = BuscaRegistro(
      "ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE CCE, ZUMAR_MAT.FORNECEDOR F, ZUMAR_MAT.FORNECEDOR F2, "
      "ZUMAR_FIN.BANCO B",
      "F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, "
      "CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, "
      "CCE.TIPO_PESSOA_FAVORECIDO",
      "F.CODIGO_FORNECEDOR",
      "CCE.CODIGO_BANCO = B.CODIGO_BANCO AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND "
      "CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = :FORNECEDOR",
      codigo.Value(), {{"FORNECEDOR", t.FieldByName("CODIGO_FORNECEDOR").Value()}});
  if (conta == nullptr || conta->Count() == 0) {
    for (const char* campo : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV",
                              "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
      t.FieldByName(campo).Clear();
    MessageDlg("Favorecido inválido, ou não ativo no Sistema!", mtWarning, mbOK);
    Abort();
  }
  auto valor = [&](const char* nome) { return conta->ParamByName(nome).AsString(); };
  t.FieldByName("RAZAO_FAVORECIDO").SetAsString(valor("RAZAO_SOCIAL"));
  t.FieldByName("CGC_FAVORECIDO").SetAsString(valor("CGC"));
  t.FieldByName("BANCO_FAV").SetAsString(valor("CODIGO_BANCO") + "-" + valor("NOME_BANCO"));
  t.FieldByName("CODIGO_AGENCIA_FAV").SetAsString(valor("AGENCIA") + "-" + valor("DIGITO_AGENCIA"));
  t.FieldByName("CONTA_CORRENTE_FAV").SetAsString(valor("CONTA") + "-" + valor("DIGITO_CONTA"));
  t.FieldByName("CODIGO_BANCO_FAVORECIDO_CCE").SetAsString(valor("CODIGO_BANCO"));
  t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString(valor("TIPO_PESSOA_FAVORECIDO"));
  t.FieldByName("CONTA_FAVORECIDO_CCE").SetAsString(valor("CONTA"));
  t.FieldByName("DIGITO_CONTA_FAVORECIDO_CCE").SetAsString(valor("DIGITO_CONTA"));
  t.FieldByName("AGENCIA_FAVORECIDO_CCE").SetAsString(valor("AGENCIA"));
  t.FieldByName("DIGITO_AGENCIA_CCE").SetAsString(valor("DIGITO_AGENCIA"));
  MascaraFavorecido(valor("TIPO_PESSOA"));
}

// "CPF" for a person, "CNPJ" otherwise, and the configured mask of that kind.
void Detalhe::MascaraFavorecido(const std::string& TipoPessoa) {
  lblCNPJ->SetCaption(TipoPessoa != "J" ? "CPF" : "CNPJ");
  TQuery& q = *Q_Aux;
  q.Close();
  q.SQL.SetText(kSqlMascara);
  q.ParamByName("TIPO_ENTIDADE").SetAsString(TipoPessoa);
  q.Open();
  const std::string mascara = q.IsEmpty() ? std::string() : q.FieldByName("MASCARA").AsString();
  if (TField* cgc = MainTable->FindField("CGC_FAVORECIDO")) cgc->EditMask = mascara;
}

// F3 runs the search of the edit it is pressed on; other keys pass.
void Detalhe::EditKeyDown(TObject* Sender, TKey& Key, TShiftState) {
  if (Key != VK_F3) return;
  using Clique = void (Detalhe::*)(TObject*);
  const std::pair<TObject*, Clique> pesquisas[] = {
      {DBEdit15, &Detalhe::B_EspecieClick},
      {DBEdit2, &Detalhe::b_FornecedorClick},
      {DBEdit4, &Detalhe::b_indiceClick},
      {DBEdit10, &Detalhe::b_BancoClick},
      {edtFavorecido, &Detalhe::btnFavorecidoClick},
  };
  // The company and billing-place keys click their buttons, which a locked
  // header keeps disabled.
  if (Sender == DBEdit20) return b_Empresa->Click();
  if (Sender == DBEdit13) return B_Local->Click();
  for (const auto& [edit, clique] : pesquisas) {
    if (edit != Sender) continue;
    if (edit == edtFavorecido && !btnFavorecido->Enabled()) return;
    (this->*clique)(Sender == edtFavorecido ? static_cast<TObject*>(btnFavorecido) : Sender);
    return;
  }
}

// Written only when the cleaning changed the text: a browsed record keeps
// its number untouched and does not go into edit.
void Detalhe::DBEdit1Exit(TObject*) {
  TDataSet& t = *MainTable;
  const std::string texto = DBEdit1->Text();
  const std::string limpo = LimpaNumeroTitulo(texto);
  if (limpo == t.FieldByName("NUMERO_TITULO").AsString()) return;
  if (!EmEdicao(MainTable)) t.Edit();
  t.FieldByName("NUMERO_TITULO").SetAsString(limpo);
}

// Checked only while the title is being inserted or changed, like the other
// codes: a title only being viewed keeps its species without a message.
void Detalhe::DBEdit15Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TDataSet& t = *MainTable;
  std::string descricao;
  if (!Trim(DBEdit15->Text()).empty()) {
    descricao = BuscaCampo("ZUMAR_FIN.ESPECIE_TITULO E", "E.Descricao", "E.Codigo_Especie",
                           "E.SEQUENCIAL_ESPECIE_TITULO IN (SELECT U.ID_ESPECIE_TITULO FROM "
                           "ZUMAR_FIN.ESPECIE_TITULO_USUARIO U WHERE U.USUARIO = :USUARIO)",
                           t.FieldByName("CODIGO_ESPECIE").Value(),
                           {{"USUARIO", Variant(UpperCase(Trim(GetUsuario())))}})
                    .AsString();
  }
  if (descricao.empty()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!",
               mtInformation, mbOK);
    t.FieldByName("CODIGO_ESPECIE").Clear();
    t.FieldByName("DESCRICAO_ESPECIE_TITULO").Clear();
    Foca(DBEdit15);
    Abort();
  }
  t.FieldByName("DESCRICAO_ESPECIE_TITULO").SetAsString(descricao);
}

}  // namespace zumar
