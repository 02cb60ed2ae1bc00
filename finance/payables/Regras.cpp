// The payable record's defaults, fresh state on edit, checks before a post,
// work after a post and deletion guards, and the audit-log writer.

#include <string>
#include <string_view>

#include "finance/payables/Colunas.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

// A statement on the library's connection with its values bound by name.
std::unique_ptr<TQuery> Abre(std::string_view sql, const ValoresCondicao& valores = {}) {
  // The query comes back already open, so callers test IsEmpty and read Fields(0) at once. The
  // caller owns it, and the result goes away with the unique_ptr; values needed later have to be
  // copied out first.
  auto q = std::make_unique<TQuery>(kDataBase);
  q->SQL.SetText(std::string(sql));
  // Each name in valores has to appear as a ":name" in the statement. A statement without
  // parameters uses the empty default and skips the loop.
  for (const auto& [nome, valor] : valores) q->ParamByName(nome).SetValue(valor);
  q->Open();
  return q;
}

// Ends the running event: the message is shown first, then Abort leaves by exception. Code after a
// call can therefore rely on the refused condition being false.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo = mtError) {
  MessageDlg(mensagem, tipo, mbOK);
  Abort();
}

// Moving the focus is a courtesy after a refusal. A null or unfocusable control is skipped and a
// failing SetFocus is swallowed, so the caller still reaches its own Abort.
void Foca(TWinControl* controle) {
  try {
    if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
  } catch (...) {
  }
}

// The server's day with the time cut off, so date defaults and limits don't depend on the
// workstation's clock and compare as whole days.
TDateTime Hoje() {
  return DateOf(GetDataServidor());
}

// The form in which the species grants are searched. The default species of a new title and the
// grant check before the post both use it, so they agree on who the user is.
std::string UsuarioMaiusculo() {
  return UpperCase(Trim(GetUsuario()));
}

// Amounts that start a new title at 0 instead of null. The insert event fetches each by name, so
// an entry here must be a field of the payable dataset.
constexpr const char* kZerados[] = {
    "VALOR",           "VALOR_PAGO",  "VALOR_LIQUIDO",  "DESPESAS",    "ABATIMENTO",
    "DESCONTO",        "MULTA",       "MORA_DIARIA",    "JUROS_MULTA", "JUROS_MORA",
    "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"};

// 'DUP' when the user may use it, else 'TIT', else the user's species of
// lowest code.
constexpr const char* kSqlEspecie =
    "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE,\n"
    "       DECODE(E.CODIGO_ESPECIE, 'DUP', 1, 'TIT', 2, 3) ORDEM\n"
    "  FROM ZUMAR_FIN.ESPECIE_TITULO E\n"
    " WHERE EXISTS (SELECT 1 FROM ZUMAR_FIN.ESPECIE_TITULO_USUARIO EU\n"
    "                WHERE EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
    "                  AND EU.USUARIO = :USUARIO)\n"
    " ORDER BY 3, 2";

// Currency of a company. The inner join gives no row when the company has no currency or an
// unknown one, and the new title's currency fields are then left unset.
constexpr const char* kSqlIndice =
    "SELECT /*PRG #4043*/ E.codigo_indice, I.descricao, I.mascara FROM ZUMAR_FIS.EMPRESA E, "
    "ZUMAR_FIN.INDICE I \n"
    " WHERE E.codigo_empresa = :codigo_empresa \n"
    "   AND I.codigo_indice = E.codigo_indice ";

constexpr const char* kMensagemDeletaOrigem =
    "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
    "Adiantamentos e Conversão por suas respectivas Telas!";

}  // namespace

// Fills a new title with its defaults. The order matters where one default feeds another: the
// company comes before its currency, and the species code before the description looked up by it.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(TDataSet& DataSet) {
  auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(nome); };
  // The key is drawn at insert, not at post, so lookups by title number work before the row is
  // saved. A cancelled insert leaves a gap in the numbering, since a sequence value is not given
  // back.
  auto sequencia =
      Abre("SELECT /*PRG #4043*/ ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL ");
  campo("SEQUENCIAL_TITULO_PAGAR").SetValue(sequencia->Fields(0).Value());

  const Variant escolhida = Combo_Empresa->KeyValue();
  // The company chosen in the combo wins; null or 0 counts as no choice. With GetEmpresa() at 3, a
  // combo value of 7 gives 7, and a combo value of 0 gives 3.
  const Variant empresa =
      !escolhida.IsNull() && escolhida.AsFloat() != 0 ? escolhida : GetEmpresa();
  campo("CODIGO_EMPRESA").SetValue(empresa);
  campo("RAZAO_SOCIAL_EMPRESA")
      .SetValue(BuscaCampo("ZUMAR_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", empresa));

  // The place of collection comes from the parameters of GetEmpresa(), not of the company chosen
  // in the combo. A missing row or a null column falls back to GetEmpresa() itself.
  auto local = Abre(
      "SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM ZUMAR_FIN.PARAMETROS "
      "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", GetEmpresa()}});
  const Variant codigoLocal =
      !local->IsEmpty() && !local->Fields(0).IsNull() ? local->Fields(0).Value() : GetEmpresa();
  campo("CODIGO_EMPRESA_LOCAL").SetValue(codigoLocal);
  campo("RAZAO_SOCIAL_LOCAL")
      .SetValue(BuscaCampo("ZUMAR_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", codigoLocal));

  campo("CODIGO_USUARIO").SetAsInteger(GetCodigoUsuario());
  campo("ORIGEM").SetAsString("D");
  campo("USUARIO_CRIACAO").SetAsString(GetUsuario());
  // The same default is put back before a post if the field has become null.
  campo("MODALIDADE_PAGAMENTO").SetAsString("00");
  for (const char* nome : kZerados) campo(nome).SetAsFloat(0);
  // These two fields state one choice, code and symbol, and must agree; before a post the code is
  // derived again from the symbol.
  campo("TIPO_DESCONTO").SetAsString("P");
  campo("DESC_TIPO_DESCONTO").SetAsString("%");

  auto especie = Abre(kSqlEspecie, {{"USUARIO", Variant(UsuarioMaiusculo())}});
  // A user with no granted species still gets a record, with species id 0, but can't save it: the
  // post requires a grant for the title's species.
  if (especie->IsEmpty()) {
    campo("SEQUENCIAL_ESPECIE_TITULO").SetAsFloat(0);
    campo("CODIGO_ESPECIE").SetAsString("");
  } else {
    campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie->Fields(0).Value());
    campo("CODIGO_ESPECIE").SetValue(especie->Fields(1).Value());
  }
  auto descricao = Abre(
      "SELECT /*PRG #4043*/ descricao FROM ZUMAR_FIN.ESPECIE_TITULO where codigo_especie = "
      ":especie",
      {{"especie", Variant(campo("CODIGO_ESPECIE").AsString())}});
  if (!descricao->IsEmpty())
    campo("DESCRICAO_ESPECIE_TITULO").SetValue(descricao->Fields(0).Value());

  // Searched by the title's own company, which may differ from GetEmpresa() when the combo holds
  // another one.
  auto indice = Abre(kSqlIndice, {{"codigo_empresa", empresa}});
  if (!indice->IsEmpty()) {
    campo("CODIGO_INDICE").SetValue(indice->Fields(0).Value());
    campo("DESCRICAO_INDICE").SetValue(indice->Fields(1).Value());
  }
  // Taken from VALOR at run time, so these four amounts follow whatever format that field has.
  const std::string formato = campo("VALOR").DisplayFormat;
  for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
    campo(nome).DisplayFormat = formato;
  campo("DATA_EMISSAO").SetValue(Variant(Hoje()));
}

// Brings approval status and due date up to date with the table when editing starts, because the
// dataset's row may have been read before another change to the title.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR_LIQUIDO").DisplayFormat = "##,###,##0.00";
  auto gravado = Abre(
      "SELECT /*PRG #4043*/ T.SITUACAO_APROVACAO, DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', "
      "'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO, T.DATA_VENCIMENTO\n"
      "  FROM ZUMAR_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL",
      {{"SEQUENCIAL", DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
  // With no stored row there is nothing fresher to copy, so the dataset keeps its values.
  if (gravado->IsEmpty()) return;
  DataSet.FieldByName("SITUACAO_APROVACAO").SetValue(gravado->Fields(0).Value());
  DataSet.FieldByName("SITUACAO").SetValue(gravado->Fields(1).Value());
  TField& vencimento = DataSet.FieldByName("DATA_VENCIMENTO");
  // Assigned only on a difference, so that opening a title for edit does not touch an unchanged
  // due date.
  if (vencimento.Value() != gravado->Fields(2).Value())
    vencimento.SetValue(gravado->Fields(2).Value());
}

// Runs the checks in sequence and stops at the first refusal by Abort, so the user gets one
// message at a time. Along the way it rewrites derived fields: species id, payee text, rebate,
// discount type and the payee's account.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(TDataSet& DataSet) {
  auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(nome); };
  // May be null when the detail form does not exist. The checks still run then, except the due
  // date limit, which needs that form's cost rows; moving the focus is skipped too.
  TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;

  if (campo("MODALIDADE_PAGAMENTO").IsNull()) campo("MODALIDADE_PAGAMENTO").SetAsString("00");
  if (campo("RAZAO_SOCIAL_FORNECEDOR").IsNull()) Recusa("Fornecedor inexistente ou inativo!");

  // A currency or bank code of no row would leave the title out of the list,
  // which reads both by inner joins.
  const struct {
    const char* coluna;
    const char* tabela;
    const char* mensagem;
    // A pointer to member lets the table name the edit to focus without a form instance; it is
    // applied to detalhe only after the null test.
    TDBEdit* TF_Titulo_Pagar_Detalhe::*edit;
  } codigos[] = {
      {"CODIGO_INDICE", "ZUMAR_FIN.INDICE", "Moeda Inválida", &TF_Titulo_Pagar_Detalhe::DBEdit4},
      {"CODIGO_BANCO", "ZUMAR_FIN.BANCO", "Banco inválido!", &TF_Titulo_Pagar_Detalhe::DBEdit10},
  };
  for (const auto& c : codigos) {
    // A null code passes here; what is refused is a code that is filled in but found in no row of
    // its table.
    if (campo(c.coluna).IsNull() ||
        !BuscaCampo(c.tabela, c.coluna, c.coluna, "", campo(c.coluna).Value()).IsNull())
      continue;
    MessageDlg(c.mensagem, mtWarning, mbOK);
    if (detalhe != nullptr) Foca(detalhe->*c.edit);
    Abort();
  }

  // A species code that names no species stops here with the species message
  // of the grant check, not with an empty lookup's conversion error.
  const Variant especie =
      BuscaCampo("ZUMAR_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "",
                 Variant(campo("CODIGO_ESPECIE").AsString()));
  if (especie.IsNull()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtError,
               mbOK);
    if (detalhe != nullptr) Foca(detalhe->DBEdit15);
    Abort();
  }
  // The id is derived again from the code, so a code changed after the insert can't keep the id of
  // the earlier species. The grant check below uses this same id.
  campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);

  // Cut to 40 characters; Oracle's SUBSTR treats start position 0 as 1. A select from DUAL gives
  // one row, so the field is read without an IsEmpty test.
  auto favorecido = Abre(
      "SELECT /*PRG #4043*/ SUBSTR(ZUMAR_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR),0,40) "
      "favorecido FROM DUAL ",
      {{"SEQUENCIAL_TITULO_PAGAR", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
  campo("FAVORECIDO").SetValue(favorecido->Fields(0).Value());

  // For origin "C" DOCUMENTO must hold an enrolment number. It has to be an integer and lead,
  // through its grade and course, to the title's company; an enrolment with a null contracting
  // person is refused as well.
  if (campo("ORIGEM").AsString() == "C") {
    int matricula = 0;
    if (!TryStrToInt(Trim(campo("DOCUMENTO").AsString()), matricula))
      Recusa("A matrícula informada não pertence a mesma empresa do título!");
    auto contratante = Abre(
        "SELECT /*PRG #4043*/ M.id_pessoa_contratante\n"
        "  FROM zumar_acad.matricula M, zumar_acad.serie S, zumar_acad.curso C\n"
        " WHERE S.id_serie = M.id_serie\n"
        "   AND C.id_curso = S.id_curso\n"
        "   AND C.Codigo_Empresa = :codigo_empresa\n"
        "   AND M.id_matricula = :id_matricula",
        {{"codigo_empresa", campo("CODIGO_EMPRESA").Value()},
         {"id_matricula", Variant(matricula)}});
    if (contratante->IsEmpty() || contratante->Fields(0).IsNull())
      Recusa("A matrícula informada não pertence a mesma empresa do título!");
  }

  // The due date limit applies only to titles whose cost rows are loaded in the detail form.
  if (detalhe != nullptr && detalhe->Q_Custo_Titulo_Pagar->Active() &&
      !detalhe->Q_Custo_Titulo_Pagar->IsEmpty()) {
    auto parametros = Abre(
        "SELECT dias_minimo_vencimento, dias_vencimento_futuro_pagar FROM ZUMAR_FIN.PARAMETROS "
        "WHERE CODIGO_EMPRESA = :codigo_empresa_local",
        {{"codigo_empresa_local", campo("CODIGO_EMPRESA_LOCAL").Value()}});
    // The limit belongs to the place of collection. No row, or a value of 0, means no limit.
    const int limite = parametros->IsEmpty() ? 0 : parametros->Fields(1).AsInteger();
    // Whole days from issue to due date. With a limit of 90 in a common year, issue on 1 January
    // and due on 1 April gives 90 and passes; 2 April gives 91 and is refused.
    const double dias =
        DateOf(campo("DATA_VENCIMENTO").AsDateTime()) - DateOf(campo("DATA_EMISSAO").AsDateTime());
    if (limite > 0 && dias > limite)
      Recusa("Data vencimento maior que " + std::to_string(limite) + " dias!", mtInformation);
  }

  ConfereFornecedor(DataSet);
  ConfereContrato(DataSet);

  // Closed before the parameter changes and opened again, so the sum read below belongs to this
  // title and not to the one posted before.
  Q_Ocorrencias->Close();
  Q_Ocorrencias->ParamByName("sequencial_titulo_pagar")
      .SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_Ocorrencias->Open();
  const double abatimento = Q_Ocorrencias->Fields(0).AsFloat();
  // The occurrences decide the rebate, so a different figure in the field is overwritten. The null
  // test covers a null field with a sum of 0: both may read as 0, yet the field should hold 0.
  if (campo("ABATIMENTO").AsFloat() != abatimento || campo("ABATIMENTO").IsNull())
    campo("ABATIMENTO").SetAsFloat(abatimento);

  // One query serves both company fields, so it is closed and reopened with the new code on each
  // call. No row means the company is not allowed.
  auto permitida = [&](const char* coluna) {
    Q_ValidaEmpresa->Close();
    Q_ValidaEmpresa->ParamByName("codigo_empresa").SetValue(campo(coluna).Value());
    Q_ValidaEmpresa->Open();
    return !Q_ValidaEmpresa->IsEmpty();
  };
  if (!permitida("CODIGO_EMPRESA")) Recusa("Empresa não permitida para este usuário! ");
  if (!permitida("CODIGO_EMPRESA_LOCAL"))
    Recusa("Local de Cobrança não permitido para este usuário! ");

  if (campo("DESCONTO").AsFloat() != 0 && campo("DATA_DESCONTO").IsNull()) {
    MessageDlg(
        "Foi informado Desconto para este Título mas não foi informado a Data Limite do "
        "Desconto. Por favor, verifique!",
        mtError, mbOK);
    if (detalhe != nullptr) Foca(detalhe->DBDateEdit4);
    Abort();
  }

  // The lookup above proved that the species exists; this one proves that the user may use it.
  auto concedida = Abre(
      "SELECT 1 FROM ZUMAR_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = "
      ":SEQUENCIAL_ESPECIE_TITULO\nAND EU.USUARIO = :USUARIO",
      {{"SEQUENCIAL_ESPECIE_TITULO", especie}, {"USUARIO", Variant(UsuarioMaiusculo())}});
  if (concedida->IsEmpty()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtError,
               mbOK);
    if (detalhe != nullptr) Foca(detalhe->DBEdit15);
    Abort();
  }

  SincronizaTipoDesconto();
  // ValidaDataEmissao has already told the user the allowed range, so a bare Abort is enough.
  if (!ValidaDataEmissao(DataSet)) Abort();
  ConfereContaFavorecido(DataSet);
}

// Refuses a supplier marked "I", then one whose linked entity is inactive: a supplier can still be
// active while its entity is not. A supplier without an entity passes the second test.
void TF_Titulo_Pagar::ConfereFornecedor(TDataSet& DataSet) {
  auto fornecedor = Abre(
      "select /*PRG #4043*/ situacao, id_entidade from zumar_mat.fornecedor where "
      "codigo_fornecedor = :codigo_fornecedor  ",
      {{"codigo_fornecedor", DataSet.FieldByName("CODIGO_FORNECEDOR").Value()}});
  if (fornecedor->IsEmpty()) return;
  if (fornecedor->Fields(0).AsString() == "I") Recusa("ATENÇÃO: Este fornecedor está inativo !");
  if (!fornecedor->Fields(1).IsNull() && EntidadeAtiva(fornecedor->Fields(1).AsFloat()) == 0)
    Recusa(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ");
}

// Applies to origin "T" without an exchange contract; other titles leave at once. The contract
// must be filled in, be of type FO, DP or CG, and fit the supplier.
void TF_Titulo_Pagar::ConfereContrato(TDataSet& DataSet) {
  auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(nome); };
  if (campo("ORIGEM").AsString() != "T" || campo("CONTRATO_CAMBIO").AsFloat() != 0 ||
      campo("ID_CONTRATO_CAMBIO").AsFloat() != 0)
    return;
  if (campo("ID_CONTRATO").AsFloat() == 0) Recusa("É necessário informar o contrato !", mtWarning);
  // The nvl lets a contract with no supplier serve any supplier. For a title of supplier 15, a
  // null contract supplier becomes 15 and matches, while a contract of supplier 20 gives no row.
  auto contrato = Abre(
      "select 1 from zumar_fin.contrato C, zumar_fin.tipo_contrato TC\n"
      " where TC.id_tipo_contrato = C.id_tipo_contrato\n"
      "   and TC.tipo in ('FO', 'DP', 'CG')\n"
      "   and C.id_contrato = :id_contrato\n"
      " and    nvl(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor       ",
      {{"id_contrato", campo("ID_CONTRATO").Value()},
       {"p_fornecedor", campo("CODIGO_FORNECEDOR").Value()}});
  if (contrato->IsEmpty()) Recusa("Este contrato não pertence a este fornecedor !", mtWarning);
}

// Derives the account from the supplier and payee pair, replacing what the field held, and then
// guards the payee of an approved title against change.
void TF_Titulo_Pagar::ConfereContaFavorecido(TDataSet& DataSet) {
  auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(nome); };
  TField& conta = campo("ID_CONTA_CORRENTE_ENTIDADE");
  if (campo("CODIGO_FAVORECIDO").AsFloat() <= 0) {
    conta.Clear();
    return;
  }
  // Among several accounts linking the two entities the lowest id is taken. MIN without a GROUP BY
  // returns one row even when nothing matches, so "no account" shows up as a null field.
  auto primeira = Abre(
      "SELECT MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE)\n"
      "  FROM ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE CCE, ZUMAR_MAT.FORNECEDOR F,\n"
      "       ZUMAR_MAT.FORNECEDOR FAV\n"
      " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      "   AND FAV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO\n"
      "   AND CCE.ID_ENTIDADE = F.ID_ENTIDADE\n"
      "   AND CCE.ID_ENTIDADE_FAVORECIDO = FAV.ID_ENTIDADE",
      {{"CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()},
       {"CODIGO_FAVORECIDO", campo("CODIGO_FAVORECIDO").Value()}});
  if (primeira->IsEmpty() || primeira->Fields(0).IsNull())
    conta.Clear();
  else
    conta.SetValue(primeira->Fields(0).Value());
  // A title being inserted has no stored payee or approval to compare with.
  if (DataSet.State() != dsEdit) return;
  TField& favorecido = campo("CODIGO_FAVORECIDO");
  if (favorecido.Value() == favorecido.OldValue()) return;
  // Approval is read from the table, so one granted since this edit began also counts.
  auto aprovacao = Abre(
      "SELECT situacao_aprovacao FROM zumar_fin.titulo_pagar WHERE sequencial_titulo_pagar = "
      ":sequencial",
      {{"sequencial", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
  if (!aprovacao->IsEmpty() && aprovacao->Fields(0).AsString() == "A")
    Recusa(
        "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
        "desfaça o processo de aprovação!");
}

// Adjusts the detail form to a title that is now saved: generates its costs, then locks the
// choices that may no longer change. Without that form there is nothing to do.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost(TDataSet& DataSet) {
  TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
  if (detalhe == nullptr) return;
  detalhe->GeraCustoTituloPagar();
  if (GetConfiguracao("utiliza_replicacao_dados").AsFloat() == 1 &&
      !DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) {
    detalhe->DBEdit20->SetReadOnly(true);
    detalhe->DBEdit20->SetColor(clBtnFace);
    detalhe->b_Empresa->SetEnabled(false);
  }
  // The buttons are found by their origin: "Acadêmico" exists only with the
  // academic module, so the positions of the later ones depend on it.
  TDBRadioGroup& origem = *detalhe->RG_Origem;
  // An origin missing from the group gives index -1 and is skipped.
  const auto botao = [&origem](const char* valor, bool habilitado) {
    const int indice = origem.Values().IndexOf(valor);
    if (indice >= 0) origem.Buttons(indice).SetEnabled(habilitado);
  };
  // For origin "O" the whole group is locked; otherwise single buttons are switched, and "A"
  // follows the answer of AdiantamentoFornecedorDetalhe.
  if (DataSet.FieldByName("ORIGEM").AsString() == "O") {
    origem.SetEnabled(false);
  } else {
    const bool academico = GetConfiguracao("utiliza_academico").AsFloat() == 1;
    botao("O", false);
    if (academico) botao("L", false);
    botao("A", detalhe->AdiantamentoFornecedorDetalhe());
  }
  detalhe->desabilita_origem_avulso();
}

// Two independent guards. The first refuses origins M, T, A and O unless v_origem is "O"; that
// exception does not lift the second, which protects titles with approval records when the
// approval setting is 1.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(TDataSet& DataSet) {
  const std::string origem = DataSet.FieldByName("ORIGEM").AsString();
  if (v_origem != "O" && (origem == "M" || origem == "T" || origem == "A" || origem == "O"))
    Recusa(kMensagemDeletaOrigem, mtInformation);
  if (GetConfiguracao("APROVACAO_PAGAMENTO").AsFloat() != 1) return;
  // count skips nulls and each decode is null for other types, so every column counts one type.
  // Rows A, V and V give 1, 2 and 0, and the title is refused as approved.
  auto contagem = Abre(
      "Select /*PRG #4043*/ count(decode(tipo,'A',1)) aprovado,\n"
      "count(decode(tipo,'V',1)) vistado,\n"
      "count(decode(tipo,'R',1)) reprovado\n"
      "from zumar_fin.titulo_pagar_aprovacao\n"
      "where sequencial_titulo_pagar = :sequencial",
      {{"sequencial", DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
  // Kept in the column order of the select above, as the loop pairs message i with column i.
  constexpr const char* kMensagens[] = {"Atenção! Não é permitido excluir um título já aprovado!",
                                        "Atenção! Não é permitido excluir um título já vistado!",
                                        "Atenção! Não é permitido excluir um título reprovado!"};
  for (int i = 0; i < 3; ++i)
    if (contagem->Fields(i).AsInteger() > 0) Recusa(kMensagens[i], mtInformation);
}

// Tells whether the issue date is subject to the day window: a title being inserted, of origin
// "D", with a window above 0.
bool TF_Titulo_Pagar::habilitarDataEmissao(TDataSet& DataSet) {
  return DataSet.State() == dsInsert && DataSet.FieldByName("ORIGEM").AsString() == "D" &&
         DiasEmissaoTituloAvulso() > 0;
}

// No parameter row reads as 0, which turns the window off.
short TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
  auto q = Abre(
      " SELECT C.VALOR_N \n  FROM ZUMAR_FIS.PARAMETRO_CONTABIL C \n  WHERE C.NOME = "
      "'p$dias_emissao_titulo_avulso'");
  return q->IsEmpty() ? 0 : static_cast<short>(q->Fields(0).AsInteger());
}

// Titles outside the window rule pass untested.
bool TF_Titulo_Pagar::ValidaDataEmissao(TDataSet& DataSet) {
  if (!habilitarDataEmissao(DataSet)) return true;
  const int dias = DiasEmissaoTituloAvulso();
  const TDateTime hoje = Hoje();
  const TDateTime emissao = DateOf(DataSet.FieldByName("DATA_EMISSAO").AsDateTime());
  // Both ends are included. With today the 10th and a window of 5, the 5th to the 10th pass, while
  // the 4th and the 11th are refused.
  if (emissao >= hoje - dias && emissao <= hoje) {
    if (F_Titulo_Pagar_Detalhe != nullptr) {
      F_Titulo_Pagar_Detalhe->DBDateEdit1->SetEnabled(false);
      F_Titulo_Pagar_Detalhe->DBDateEdit1->SetColor(clBtnFace);
    }
    return true;
  }
  MessageBox("Data de Emissão não permitida!\n Informe uma data entre " + DateToStr(hoje - dias) +
                 " e " + DateToStr(hoje),
             "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

// Anything other than "%", an empty symbol included, becomes "V". It works on Q_TituloPagar itself
// rather than on a dataset handed in.
void TF_Titulo_Pagar::SincronizaTipoDesconto() {
  TField& desc = Q_TituloPagar->FieldByName("DESC_TIPO_DESCONTO");
  Q_TituloPagar->FieldByName("TIPO_DESCONTO").SetAsString(desc.AsString() == "%" ? "P" : "V");
}

// Writes the text gathered in log as one audit row and empties the caller's string. With auditing
// switched off it returns early and leaves the string as it was.
void TF_Titulo_Pagar::Registra_Log_Zumar(std::string& log, const std::string& action,
                                         const std::string& form) {
  if (GetConfiguracao("ativa_log_auditoria").AsFloat() == 0) return;
  try {
    TQuery q(kDataBase);
    // USER and SYSDATE are evaluated by the database, so the row carries the session's database
    // user and the server's time, not GetUsuario().
    q.SQL.SetText(
        "INSERT INTO ZUMAR.LOG_ZUMAR (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
        "VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO)");
    q.ParamByName("FORM").SetAsString(form);
    q.ParamByName("ACTION").SetAsString(action);
    q.ParamByName("OBSERVACAO").SetAsString(log);
    q.ExecSQL();
  } catch (const std::exception&) {
    // The audit row never stops the work it records.
  }
  // Reached after a failed insert too, so the same text is not carried into the next audit row.
  log.clear();
}

}  // namespace zumar
