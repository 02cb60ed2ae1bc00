// The payable detail's occurrences: the title's dated, typed notes on the
// sheet "Ocorrências", added through the occurrence dialog and deleted under
// the user's permissions. Some types change the title in the database, so the
// title is stored before an occurrence is written and read again after.

#include <cmath>
#include <string>

#include "finance/payables/Ocorrencias.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_Ocorrencia.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The outer joins keep an occurrence in the list even when its type has no catalogue row or no
// logistics occurrence points at it; the joined fields are then null, which is why
// b_del_ocorrenciaClick tests ID_OCORRENCIA_LOGISTICA for null. OBSERVACAO_MOSTRAR holds only the
// first 250 characters, while the full text stays in OBSERVACAO.
constexpr const char* kOcorrencias =
    "SELECT /*PRG #4044*/ H.*, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,\n"
    "       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, L.ID_OCORRENCIA_LOGISTICA\n"
    "  FROM ZUMAR_FIN.HISTORICO_OCORRENCIA H, ZUMAR_FIN.OCORRENCIA_PAGAR O,\n"
    "       ZUMAR_FIN.OCORRENCIA_LOGISTICA L\n"
    " WHERE O.ID_OCORRENCIA_PAGAR(+) = H.ID_OCORRENCIA_PAGAR\n"
    "   AND L.ID_HISTORICO_OCORRENCIA(+) = H.ID_HISTORICO_OCORRENCIA\n"
    "   AND H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    " ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR";

// Only columns of HISTORICO_OCORRENCIA are written; the joined description, shortened note and
// logistics id are for reading. A field added to the table must be listed here and in kAltera to
// be stored.
constexpr const char* kInsere =
    "INSERT /*PRG #4044*/ INTO ZUMAR_FIN.HISTORICO_OCORRENCIA\n"
    "  (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO,\n"
    "   COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)\n"
    "VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA,\n"
    "        :USUARIO, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)";
// DATA_CRIACAO is left out on purpose of the order of deletion: an edit must not move an
// occurrence in the creation order that Q_HistoricoOcorrenciaBeforeDelete compares. The OLD_
// parameter finds the row by the key it had before the edit.
constexpr const char* kAltera =
    "UPDATE /*PRG #4044*/ ZUMAR_FIN.HISTORICO_OCORRENCIA\n"
    "   SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,\n"
    "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
    "       DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO,\n"
    "       OBSERVACAO = :OBSERVACAO\n"
    " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA";
constexpr const char* kExclui =
    "DELETE /*PRG #4044*/ FROM ZUMAR_FIN.HISTORICO_OCORRENCIA\n"
    " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA";

// Two separate rights come back in one row: the employee's general right to delete occurrences and
// the right to this type. A connected user with no FUNCIONARIO row gets no row at all, which the
// caller treats as a refusal.
constexpr const char* kPermissaoExcluir =
    "SELECT /*PRG #4044*/ PERMITE_EXCLUIR_OCORRENCIA,\n"
    "       ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR)"
    " PERMISSAO_USUARIO\n"
    "  FROM ZUMAR_RH.FUNCIONARIO\n"
    " WHERE USERNAME = TRIM(USER)";

constexpr const char* kAtualizaTitulo =
    "SELECT /*PRG #4044*/ atualiza_titulo FROM zumar_fin.ocorrencia_pagar\n"
    " WHERE id_ocorrencia_pagar = :id_ocorrencia";
// MAX without GROUP BY yields one row even when nothing matches, so "no such occurrence" shows up
// as a null value and not as an empty result.
constexpr const char* kUltimaQueAtualiza =
    "SELECT /*PRG #4044*/ MAX(h.data_criacao) ult_data_criacao\n"
    "  FROM zumar_fin.historico_ocorrencia h, zumar_fin.ocorrencia_pagar o\n"
    " WHERE o.id_ocorrencia_pagar = h.id_ocorrencia_pagar\n"
    "   AND o.atualiza_titulo = 1\n"
    "   AND h.sequencial_titulo_pagar = :sequencial_titulo_pagar";

struct Coluna {
  const char* campo;
  const char* titulo;
};
// Columns are added to the grid in this order, so moving an entry also moves the index that
// kColunaDescricao must match.
constexpr Coluna kGrade[] = {
    {"ID_HISTORICO_OCORRENCIA", "Id"},
    {"DATA", "Data"},
    {"USUARIO", "Usuário"},
    {"ID_OCORRENCIA_PAGAR", "Ocorrência"},
    {"DESCRICAO_OCORRENCIA", "Descrição"},
    {"COMPLEMENTO", "Complemento"},
    {"OBSERVACAO_MOSTRAR", "Observação"},
};
// Zero-based position of DESCRICAO_OCORRENCIA in kGrade: Id is 0, Data 1, Usuário 2, Ocorrência 3,
// Descrição 4.
constexpr int kColunaDescricao = 4;

// A title with no key yet counts as 0, so the callers can bind or store a number without testing
// for null.
double Chave(const TDataSet& titulo) {
  const TField& f = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR");
  return f.IsNull() ? 0 : f.AsFloat();
}

std::string Valor(const TField& f) {
  return FormatFloat("###,###,##0.00", f.IsNull() ? 0 : f.AsFloat());
}

// Whole seconds: a stored date and time read back compares equal to itself.
long long Segundos(TDateTime momento) {
  // The value counts days, and a day has 86400 seconds: 0.5 becomes 43200, and a stored
  // 0.4999999999 also rounds to 43200. Comparing the raw doubles could tell apart two copies of
  // the same moment.
  return std::llround(momento.value * 86400.0);
}

// The checks hang on the query and not on the dialog, so a post may reach them while no dialog
// exists; the message is then shown without moving the focus.
void FocaCodigo() {
  if (F_Titulo_Pagar_Detalhe_Ocorrencia != nullptr) F_Titulo_Pagar_Detalhe_Ocorrencia->FocaCodigo();
}

}  // namespace

// Has to run before ReabreOcorrencias, which only binds the key and opens the statement set here.
// The handlers attached to the query carry the rules, so they apply to a post or delete whichever
// control starts it.
void Detalhe::CriaOcorrencias() {
  TQuery& q = *Q_HistoricoOcorrencia;
  q.SQL.SetText(kOcorrencias);
  q.ParamByName("sequencial_titulo_pagar").DataType = ftFloat;
  q.AfterInsert = [this](TDataSet& d) { Q_HistoricoOcorrenciaAfterInsert(d); };
  q.BeforePost = [this](TDataSet& d) { Q_HistoricoOcorrenciaBeforePost(d); };
  q.AfterPost = [this](TDataSet& d) { Q_HistoricoOcorrenciaAfterPost(d); };
  q.BeforeDelete = [this](TDataSet& d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
  Upd_HistoricoOcorrencia->InsertSQL.SetText(kInsere);
  Upd_HistoricoOcorrencia->ModifySQL.SetText(kAltera);
  Upd_HistoricoOcorrencia->DeleteSQL.SetText(kExclui);

  DBGrid4->SetReadOnly(true);
  for (const Coluna& c : kGrade) {
    TColumn* coluna = DBGrid4->AddColumn(c.campo);
    coluna->Title.Caption = c.titulo;
  }
  DBGrid4->OnCellClick = [this](TColumn* c) { DBGrid4CellClick(c); };
  b_add_ocorrencia->OnClick = [this](TObject* s) { b_add_ocorrenciaClick(s); };
  b_del_ocorrencia->OnClick = [this](TObject* s) { b_del_ocorrenciaClick(s); };
  Adiciona2->SetShortCut(ShortCut(VK_INSERT));
  Exclui2->SetShortCut(ShortCut(VK_DELETE, ssCtrl));
  // The type search belongs to the occurrence dialog.
  b_ocorrencia->SetVisible(false);

  auto* dialogo = Create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this);
  F_Titulo_Pagar_Detalhe_Ocorrencia = dialogo;
  dialogo->LigaOcorrencias(*DS_HistoricoOcorrencia);
}

void Detalhe::ReabreOcorrencias() {
  TQuery& q = *Q_HistoricoOcorrencia;
  // The query is closed before the key is bound because an open one would go on showing the rows
  // of the previous title.
  q.Close();
  q.ParamByName("sequencial_titulo_pagar").SetAsFloat(Chave(*MainTable));
  q.Open();
}

// Stores the title, adds the occurrence, then rereads the title and the list. The order matters:
// the occurrence takes the title's key, and a type may change the title in the database, which
// pending edits here would otherwise conflict with or hide.
void Detalhe::b_add_ocorrenciaClick(TObject*) {
  TQuery& titulo = *MainTable;
  // A title being changed is stored first only while it has no DATA_BAIXA. Edit puts it back in
  // edit state, so the dsInsert test below does not store it a second time.
  if (titulo.FieldByName("DATA_BAIXA").IsNull() && titulo.State() == dsEdit) {
    TF_DetailGrid2::Grava();
    titulo.Edit();
  }
  // A title being inserted is stored whatever its DATA_BAIXA, since the occurrence row refers to
  // its key.
  if (titulo.State() == dsInsert) {
    TF_DetailGrid2::Grava();
    titulo.Edit();
  }
  F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(*Q_HistoricoOcorrencia);
  AtualizaRegistroTitulo();
  // Rereading may leave the title merely browsed; the user was working in the detail, so it goes
  // back to edit. A title already in edit is left alone.
  if (titulo.State() == dsBrowse) titulo.Edit();
  // Running the query again brings the new row with its joined columns and in creation order.
  ReabreOcorrencias();
}

// Refusals come in steps: the user's rights, then the logistics link, and last the rules of
// Q_HistoricoOcorrenciaBeforeDelete when the row is deleted. Each refusal shows its message and
// aborts, so the steps after it do not run.
void Detalhe::b_del_ocorrenciaClick(TObject*) {
  TQuery& ocorrencias = *Q_HistoricoOcorrencia;
  if (!ocorrencias.Active() || ocorrencias.IsEmpty()) return;
  {
    TQuery q(kDataBase);
    q.SQL.SetText(kPermissaoExcluir);
    const TField& tipo = ocorrencias.FieldByName("ID_OCORRENCIA_PAGAR");
    q.ParamByName("ID_OCORRENCIA_PAGAR").SetAsFloat(tipo.IsNull() ? 0 : tipo.AsFloat());
    q.Open();
    // No row, a null and a zero all mean no right; the emptiness test comes first so that the
    // fields are read only from an existing row.
    const bool podeExcluir = !q.IsEmpty() &&
                             !q.FieldByName("PERMITE_EXCLUIR_OCORRENCIA").IsNull() &&
                             q.FieldByName("PERMITE_EXCLUIR_OCORRENCIA").AsFloat() != 0;
    if (!podeExcluir) {
      MessageDlg("Usuário não possui permissão para excluir a Ocorrência !", mtInformation, mbOK);
      Abort();
    }
    const TField& permissao = q.FieldByName("PERMISSAO_USUARIO");
    if (permissao.IsNull() || permissao.AsFloat() == 0) {
      MessageDlg("Operação não permitida! Usuário: \"" + GetUsuario() +
                     "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!",
                 mtError, mbOK);
      Abort();
    }
  }
  TQuery& titulo = *MainTable;
  if (titulo.FieldByName("DATA_BAIXA").IsNull() && titulo.State() == dsEdit) {
    TF_DetailGrid2::Grava();
    titulo.Edit();
  }
  const TField& logistica = ocorrencias.FieldByName("ID_OCORRENCIA_LOGISTICA");
  // An occurrence created from logistics must be deleted on its own screen; a null or zero id
  // means there is no such link.
  if (!logistica.IsNull() && logistica.AsFloat() > 0) {
    MessageDlg("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" +
                   logistica.AsString() +
                   "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
               mtInformation, mbOK);
    Abort();
  }
  F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(ocorrencias);
  AtualizaRegistroTitulo();
  if (titulo.State() == dsBrowse) titulo.Edit();
}

// Only the description column opens the note window, which gets OBSERVACAO_MOSTRAR and so at most
// 250 characters. An occurrence without a note opens nothing.
void Detalhe::DBGrid4CellClick(TColumn* Column) {
  if (Column == nullptr || Column->Index() != kColunaDescricao) return;
  TQuery& ocorrencias = *Q_HistoricoOcorrencia;
  if (!ocorrencias.Active() || ocorrencias.IsEmpty()) return;
  const std::string observacao = ocorrencias.FieldByName("OBSERVACAO_MOSTRAR").AsString();
  if (observacao.empty()) return;
  {
    Owned<TF_Titulo_Pagar_Ocorrencia> janela = CreateOwned<TF_Titulo_Pagar_Ocorrencia>();
    janela->mObservacao->Lines().Add(observacao);
    janela->ShowModal();
  }
  if (ocorrencias.State() == dsBrowse) ocorrencias.Edit();
}

void Detalhe::Q_HistoricoOcorrenciaAfterInsert(TDataSet& DataSet) {
  // The server time is read once, so both dates come from the same moment: 14:30 gives DATA at
  // midnight of that day and DATA_CRIACAO at 14:30. Two readings around midnight could fall on
  // different days.
  const TDateTime agora = GetDataServidor();
  DataSet.FieldByName("ID_HISTORICO_OCORRENCIA")
      .SetAsFloat(ProximoSequencial("zumar_fin.sq_historico_ocorrencia"));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(Chave(*MainTable));
  DataSet.FieldByName("USUARIO").SetAsString(GetUsuario());
  DataSet.FieldByName("DATA").SetAsDateTime(DateOf(agora));
  DataSet.FieldByName("DATA_CRIACAO").SetAsDateTime(agora);
}

// Runs before each post of an occurrence; Abort stops the post and leaves the row open for
// correction. The type is read by its code from the catalogue, so existence, permission and
// complement kind are judged together on the code about to be stored.
void Detalhe::Q_HistoricoOcorrenciaBeforePost(TDataSet& DataSet) {
  const Variant codigo = DataSet.FieldByName("ID_OCORRENCIA_PAGAR").Value();
  const titulos::TipoOcorrencia tipo = titulos::LeTipoOcorrencia(codigo);
  // An occurrence must name a type of the catalogue.
  if (!tipo.existe) {
    MessageDlg(codigo.IsNullOrEmpty()
                   ? std::string("Por Favor informe a Ocorrência!")
                   : "Ocorrência " + codigo.AsString() + " não cadastrada. Por favor, verifique!",
               mtWarning, mbOK);
    FocaCodigo();
    Abort();
  }
  if (!tipo.permitido) {
    MessageDlg(titulos::MensagemSemPermissao(GetUsuario(), tipo.descricao.AsString()), mtError,
               mbOK);
    FocaCodigo();
    Abort();
  }
  const std::string complemento = DataSet.FieldByName("COMPLEMENTO").AsString();
  if (complemento.empty()) {
    MessageDlg("Por Favor informe o Complemento!", mtWarning, mbOK);
    FocaCodigo();
    Abort();
  }
  // A date complement is kept as its digits: they must make a real date.
  if (tipo.tem_complemento && tipo.tipo_complemento == "D" &&
      !titulos::ComplementoDataValido(complemento)) {
    MessageDlg("Data inválida no Complemento: \"" + complemento + "\". Por favor, verifique!",
               mtWarning, mbOK);
    if (F_Titulo_Pagar_Detalhe_Ocorrencia != nullptr)
      F_Titulo_Pagar_Detalhe_Ocorrencia->FocaComplemento();
    Abort();
  }
}

// Records the title's key, dates and amounts as the list's current row holds them at the post. The
// assignment replaces the earlier text, and null amounts are written as zero. Without the list
// form there is nowhere to keep it.
void Detalhe::Q_HistoricoOcorrenciaAfterPost(TDataSet&) {
  if (F_Titulo_Pagar == nullptr) return;
  const TQuery& q = *F_Titulo_Pagar->Q_TituloPagar;
  F_Titulo_Pagar->Log_Zumar =
      "Chave: " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() +
      "; Emissao: " + q.FieldByName("DATA_EMISSAO").AsString() +
      "; Vencimento: " + q.FieldByName("DATA_VENCIMENTO").AsString() +
      "; Valor: " + Valor(q.FieldByName("VALOR")) +
      "; Baixa: " + q.FieldByName("DATA_BAIXA").AsString() +
      "; Valor Pago: " + Valor(q.FieldByName("VALOR_PAGO")) +
      "; Local de cobrança: " + q.FieldByName("CODIGO_EMPRESA_LOCAL").AsString();
}

void Detalhe::Q_HistoricoOcorrenciaBeforeDelete(TDataSet& DataSet) {
  // All three conditions must hold: a linked entry note, origin "A" and a note text starting with
  // exactly "(CVF)". A user's own occurrence that merely begins with that text can still be
  // deleted if it has no entry note.
  if (!DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() &&
      DataSet.FieldByName("ORIGEM").AsString() == "A" &&
      DataSet.FieldByName("OBSERVACAO").AsString().starts_with("(CVF)")) {
    MessageDlg(
        "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
        "Vencimento em dias Fixo. Por favor verifique.",
        mtError, mbOK);
    Abort();
  }
  TQuery atualiza(kDataBase);
  atualiza.SQL.SetText(kAtualizaTitulo);
  const TField& tipo = DataSet.FieldByName("ID_OCORRENCIA_PAGAR");
  atualiza.ParamByName("id_ocorrencia").SetAsFloat(tipo.IsNull() ? 0 : tipo.AsFloat());
  atualiza.Open();
  // A type that does not update the title may be deleted in any order, so the check of the latest
  // one is skipped.
  if (atualiza.IsEmpty() || atualiza.Fields(0).IsNull() || atualiza.Fields(0).AsFloat() != 1)
    return;
  TQuery ultima(kDataBase);
  ultima.SQL.SetText(kUltimaQueAtualiza);
  const TField& titulo = DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR");
  ultima.ParamByName("sequencial_titulo_pagar").SetAsFloat(titulo.IsNull() ? 0 : titulo.AsFloat());
  ultima.Open();
  const TField& ult = ultima.FieldByName("ult_data_criacao");
  const TField& criacao = DataSet.FieldByName("DATA_CRIACAO");
  if (ult.IsNull()) return;
  // Deletion runs from newest to oldest: with updating occurrences at 10:00:00 and 10:05:00, only
  // the second passes, and the first passes once the second is gone. A row without DATA_CRIACAO
  // cannot be placed in that order and is refused.
  if (!criacao.IsNull() && Segundos(ult.AsDateTime()) == Segundos(criacao.AsDateTime())) return;
  MessageDlg(
      "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
      "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
      "deverá ser a primeira a ser excluída.",
      mtError, mbOK);
  Abort();
}

}  // namespace zumar
