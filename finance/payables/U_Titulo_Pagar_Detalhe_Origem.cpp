// The payable detail's origin: what a title stems from decides which tabs and
// header fields appear, where the company may be typed, and whether the entry
// notes linked to the title are kept; the contract and enrolment lookups of
// the header.

#include <string>
#include <string_view>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The origins in button order; an academic origin exists only where the
// academic module is used, so the later buttons move up by one without it.
struct Origem {
  const char* texto;
  const char* valor;
  bool academico;
};
constexpr Origem kOrigens[] = {
    {"Notas de Entradas", "M", false}, {"Contratos", "T", false},
    {"Adiantamento", "A", false},      {"Outras Despesas", "D", false},
    {"Previsões", "P", false},         {"Acadêmico", "C", true},
    {"Conversão", "O", false},         {"Folha Pagamento", "L", false},
};

// Origins whose titles may pay entry notes.
bool PagaNotas(std::string_view origem) {
  return origem == "M" || origem == "T" || origem == "A";
}

// By button: the entry-note tab shown and the company fixed by the notes
// (true), or the tab hidden and the company typed (false).
bool OrigemDeNotas(int indice) {
  return indice == 0 || indice == 1 || indice == 2;
}

constexpr const char* kContratos =
    "SELECT /*PRG #4044*/ C.codigo_empresa \"Empresa\", C.id_contrato \"Contrato\",\n"
    "       F.razao_social \"Fornecedor\", C.data \"Emissão\",\n"
    "       C.data_vencimento \"Vencimento\", C.valor \"Valor\"\n"
    "  FROM zumar_fin.contrato C, zumar_fin.tipo_contrato T, zumar_mat.fornecedor F\n"
    " WHERE C.id_tipo_contrato = T.id_tipo_contrato\n"
    "   AND F.codigo_fornecedor = NVL(C.codigo_fornecedor, T.CODIGO_FORNECEDOR_TIT)\n"
    "   AND T.tipo IN ('FO','DP','CG')\n"
    "   AND NVL(C.codigo_fornecedor, :fornecedor) = :fornecedor\n"
    " ORDER BY C.id_contrato";

constexpr const char* kContrato =
    " select /*PRG #4044*/ id_contrato                 \n"
    " from   zumar_fin.contrato      C,                \n"
    "        zumar_fin.tipo_contrato T                 \n"
    " where  C.id_tipo_contrato  = T.id_tipo_contrato  \n"
    " and    T.tipo              IN ('FO','DP','CG')    \n"
    " and    C.id_contrato       = :p_id_contrato      \n"
    " and    NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor       ";

constexpr const char* kMatriculas =
    "SELECT /*PRG #4044*/ M.Id_Matricula \"Matricula\", M.ano \"Ano\",\n"
    "       M.id_pessoa_matriculada \"Código\", P.Nome \"Aluno\", M.Situacao \"Situação\"\n"
    "  FROM zumar_acad.matricula M, zumar_acad.pessoa P, zumar_acad.serie S, zumar_acad.curso C\n"
    " WHERE P.id_pessoa = M.id_pessoa_matriculada\n"
    "   AND S.id_serie = M.id_serie\n"
    "   AND C.id_curso = S.id_curso\n"
    "   AND C.Codigo_Empresa = :codigo_empresa\n"
    " ORDER BY P.nome, M.ano";

constexpr const char* kDesligaNota =
    "UPDATE ZUMAR_FIN.TITULO_PAGAR\n"
    "   SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
constexpr const char* kExcluiVencimentos =
    "DELETE FROM ZUMAR_MAT.VENCIMENTOS_NOTA\n"
    "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";

bool EmEdicao(const TDataSet* t) {
  return t != nullptr && (t->State() == dsInsert || t->State() == dsEdit);
}

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// The list row's count of exchange contracts paid by the title; a title
// linked to one never shows its own contract edit.
bool LigadoAContratoCambio(const TDataSet* t) {
  if (t == nullptr) return false;
  const TField* campo = t->FindField("CONTRATO_CAMBIO");
  return campo != nullptr && !campo->IsNull() && campo->AsInteger() != 0;
}

// The note is unlinked and its instalments deleted together or not at all,
// committed at once whatever becomes of the title's own changes.
void RemoveNotas(const Variant& chave) {
  TQuery q(kDataBase);
  TDatabase& banco = q.Database();
  const bool propria = !banco.InTransaction();
  if (propria) banco.StartTransaction();
  try {
    for (const char* texto : {kDesligaNota, kExcluiVencimentos}) {
      q.SQL.SetText(texto);
      q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
      q.ExecSQL();
    }
    if (propria) banco.Commit();
  } catch (...) {
    if (propria && banco.InTransaction()) banco.Rollback();
    throw;
  }
}

}  // namespace

void Detalhe::CriaOrigens() {
  const bool academico = GetConfiguracao("utiliza_academico").AsInteger() == 1;
  RG_Origem->Items().Clear();
  RG_Origem->Values().Clear();
  for (const Origem& o : kOrigens) {
    if (o.academico && !academico) continue;
    RG_Origem->Items().Add(o.texto);
    RG_Origem->Values().Add(o.valor);
  }
}

void Detalhe::RG_OrigemEnter(TObject*) {
  oldOrigem = RG_Origem->ItemIndex();
}

void Detalhe::RG_OrigemChange(TObject*) {
  const std::string origem = RG_Origem->Value();
  Label32->SetVisible(PagaNotas(origem));
  TabSheet6->SetTabVisible(PagaNotas(origem));

  const bool contrato = origem == "T" && !LigadoAContratoCambio(MainTable);
  Label40->SetVisible(contrato);
  DBEdit18->SetVisible(contrato);
  B_Contrato->SetVisible(contrato);

  const bool academico = origem == "C";
  if (academico) {
    dbdtDocumento->SetTop(100);
    dbdtDocumento->SetLeft(622);
    lblDocumento->SetTop(104);
    lblDocumento->SetLeft(565);
    b_Matricula->SetTop(99);
    b_Matricula->SetLeft(698);
  }
  dbdtDocumento->SetVisible(academico);
  lblDocumento->SetVisible(academico);
  b_Matricula->SetVisible(academico);
}

void Detalhe::RG_OrigemClick(TObject*) {
  const int indice = RG_Origem->ItemIndex();
  TabSheet6->SetTabVisible(OrigemDeNotas(indice));
  DBEdit20->SetEnabled(!OrigemDeNotas(indice));
  if (indice == 0 && EmEdicao(MainTable)) MainTable->FieldByName("ORIGEM").SetAsString("M");

  if (MainTable != nullptr && MainTable->State() == dsEdit) {
    // A replicated database keeps the company a title was created in.
    const bool replicado = GetConfiguracao("utiliza_replicacao_dados").AsInteger() == 1;
    DBEdit20->SetEnabled(!replicado);
    DBEdit20->SetReadOnly(replicado);
    b_Empresa->SetEnabled(!replicado);
  }
  DBEdit2->SetColor(DBEdit2->Enabled() ? clWindow : clBtnFace);
  DBEdit20->SetColor(DBEdit20->Enabled() ? clWindow : clBtnFace);
  VerificaLocalCobranca();

  if (indice <= 2 || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
  if (MessageDlg("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?",
                 mtWarning, mbYesNo) == mrYes) {
    RemoveNotas(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_NotaEntrada->Close();
    Q_NotaEntrada->Open();
    return;
  }
  // Back to the origin the title had: the record takes it again and the
  // group follows the record.
  const std::string anterior = oldOrigem >= 0 && oldOrigem < RG_Origem->Values().Count()
                                   ? RG_Origem->Values()[oldOrigem]
                                   : std::string();
  if (EmEdicao(MainTable)) MainTable->FieldByName("ORIGEM").SetAsString(anterior);
  Foca(RG_Origem);
}

void Detalhe::RG_OrigemExit(TObject*) {
  if (RG_Origem->Value() == "T" && !LigadoAContratoCambio(MainTable)) Foca(DBEdit18);
}

void Detalhe::B_ContratoClick(TObject*) {
  Foca(DBEdit18);
  const Variant escolha = F_PesquisaGlobal5->Open(
      kContratos, 2, 1, 0, pgWordSearch, "",
      {{"fornecedor", MainTable->FieldByName("CODIGO_FORNECEDOR").Value()}});
  if (escolha.IsNullOrEmpty()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_CONTRATO").SetValue(escolha);
}

// A contract of another supplier, of a kind no payable points at, or one that
// does not exist keeps the focus here; letters are no contract either.
void Detalhe::DBEdit18Exit(TObject*) {
  if (RG_Origem->Value() != "T") return;
  const std::string texto = Trim(DBEdit18->Text());
  if (texto.empty()) return;
  bool existe = false;
  if (IsAllDigits(texto)) {
    TQuery q(kDataBase);
    q.SQL.SetText(kContrato);
    q.ParamByName("p_id_contrato").SetAsString(texto);
    q.ParamByName("p_fornecedor").SetValue(MainTable->FieldByName("CODIGO_FORNECEDOR").Value());
    q.Open();
    existe = !q.IsEmpty();
  }
  if (!existe) {
    MessageDlg("Este contrato não pertence a este fornecedor !", mtWarning, mbOK);
    Foca(DBEdit18);
    Abort();
  }
}

// The contract is a number: a letter is refused as it is typed, with a word,
// and what was typed before stays for correction.
void Detalhe::DBEdit18KeyPress(TObject*, TChar& Key) {
  if (Key < 32 || (Key >= '0' && Key <= '9')) return;
  Key = 0;
  MessageDlg("O contrato é um número: digite apenas algarismos.", mtWarning, mbOK);
}

void Detalhe::DBEdit18KeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3) B_Contrato->Click();
}

void Detalhe::dbdtDocumentoKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3 && b_Matricula->Enabled()) b_Matricula->Click();
}

void Detalhe::b_MatriculaClick(TObject*) {
  Foca(dbdtDocumento);
  const Variant escolha = F_PesquisaGlobal5->Open(
      kMatriculas, 1, 1, 0, pgWordSearch, "",
      {{"codigo_empresa", MainTable->FieldByName("CODIGO_EMPRESA").Value()}});
  if (escolha.IsNullOrEmpty()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("DOCUMENTO").SetAsString(escolha.AsString());
}

}  // namespace zumar
