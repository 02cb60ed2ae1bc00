// The tab "Títulos a Pagar" of the contract detail: the contract's automatic
// payable and its linked discount payables; linking and unlinking payables,
// which write at once, and creating or opening a payable through the payable
// record (TF_Titulo_Pagar, created for the action and never shown).

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "finance/contracts/Componentes.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Forms/Direitos.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

using contratos::Cria;
using contratos::Legenda;

namespace {

using Detalhe = TF_ContratoCambioDetalhe;

constexpr const char* kColunasTitulo =
    "T.SEQUENCIAL_TITULO_PAGAR, T.SEQUENCIAL_TITULO_PAGAR CHAVE,\n"
    "       NVL(SUBSTR(ZUMAR_FIN.ESPECIE(T.SEQUENCIAL_ESPECIE_TITULO), 1, 3), '0') "
    "CODIGO_ESPECIE,\n"
    "       T.NUMERO_TITULO, T.CODIGO_FORNECEDOR,\n"
    "       SUBSTR(ZUMAR_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) "
    "DESCRICAO_TITULO,\n"
    "       T.DATA_VENCIMENTO, I.DESCRICAO DESCRICAO_INDICE, T.VALOR,\n"
    "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE))\n"
    "         VALOR_ABERTO,\n"
    "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
    "TRUNC(SYSDATE))\n"
    "         VALOR_ATUALIZADO,\n"
    "       T.VALOR_JUROS,\n"
    "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE),\n"
    "                                                  T.CODIGO_INDICE) VALOR_LIQUIDADO,\n"
    "       DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',\n"
    "              'R', 'Não Aprovado') SITUACAO,\n"
    "       T.CODIGO_EMPRESA\n";

// The automatic payable first, then the linked ones by title number; the key
// decides between equal numbers, so the rows come in the same order on both
// engines (on the server a changed row moves to the end of its table).
const std::string kSqlTitulos =
    std::string("SELECT 0 SELECAO, 1 ORDEM, 1 AUTOMATICO, ") + kColunasTitulo +
    "  FROM ZUMAR_FIN.CONTRATO_CAMBIO C, ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.INDICE I\n"
    " WHERE C.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
    "   AND C.OPERACAO IN ('C', 'E')\n"
    "   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND T.NUMERO_TITULO = C.NUMERO_CONTRATO\n"
    "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
    "UNION ALL\n"
    "SELECT 0 SELECAO, 2 ORDEM, 0 AUTOMATICO, " +
    kColunasTitulo +
    "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.INDICE I\n"
    " WHERE T.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_FIN.CONTRATO_CAMBIO X\n"
    "                    WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "                      AND X.OPERACAO IN ('C', 'E'))\n"
    "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
    " ORDER BY 2, 7, 4";

constexpr const char* kSqlPesquisa =
    "SELECT T.CODIGO_FORNECEDOR \"Código\",\n"
    "       SUBSTR(ZUMAR_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) \"Razão "
    "Social\",\n"
    "       T.CODIGO_EMPRESA \"Empresa\", T.NUMERO_TITULO \"Número\",\n"
    "       T.SEQUENCIAL_TITULO_PAGAR \"Chave\", T.DATA_VENCIMENTO \"Vencimento\",\n"
    "       TO_CHAR(T.VALOR, 'FM999G999G999D90') \"Valor Título\"\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR T\n"
    " WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND NVL(T.SITUACAO_APROVACAO, 'A') IN ('A', 'N')\n"
    "   AND T.DATA_BAIXA IS NULL\n"
    "   AND T.ID_CONTRATO IS NULL\n"
    "   AND T.ID_CONTRATO_CAMBIO IS NULL\n"
    "   AND T.ORIGEM = 'D'\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */";

constexpr const char* kSqlTituloDaEmpresa =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ID_CONTRATO, T.ID_CONTRATO_CAMBIO, T.SITUACAO_APROVACAO,\n"
    "       T.ORIGEM\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR T\n"
    " WHERE TO_CHAR(T.SEQUENCIAL_TITULO_PAGAR) = :CHAVE\n"
    "   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND T.DATA_BAIXA IS NULL";

struct Coluna {
  const char* caption;
  const char* campo;
  bool soma;
};
constexpr Coluna kColunas[] = {
    {"", "SELECAO", false},
    {"Espécie", "CODIGO_ESPECIE", false},
    {"Título", "NUMERO_TITULO", false},
    {"Chave", "CHAVE", false},
    {"Favorecido", "DESCRICAO_TITULO", false},
    {"Fornecedor", "CODIGO_FORNECEDOR", false},
    {"Valor", "VALOR", true},
    {"Emp.", "CODIGO_EMPRESA", false},
    {"Situação", "SITUACAO", false},
    {"Valor Aberto", "VALOR_ABERTO", true},
    {"Valor Atualizado", "VALOR_ATUALIZADO", true},
    {"Valor Liquidado", "VALOR_LIQUIDADO", true},
    {"Moeda", "DESCRICAO_INDICE", false},
    {"AUTOMATICO", "AUTOMATICO", false},
};

constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kValores[] = {"VALOR", "VALOR_ABERTO", "VALOR_JUROS", "VALOR_ATUALIZADO",
                                    "VALOR_LIQUIDADO"};

bool SoDigitos(std::string_view texto) {
  return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// The payable list's statement reading no row, its columns and fields unchanged.
std::string SemLinhas(std::string sql) {
  const std::string marca = "/* Clausula WHERE */";
  const std::size_t onde = sql.find(marca);
  if (onde != std::string::npos) sql.insert(onde, "AND 1 = 0\n");
  return sql;
}

// The payable list and its detail for one action, released on every path.
struct ListaTitulos {
  explicit ListaTitulos(Detalhe& dono) {
    lista = Create<TF_Titulo_Pagar>(&dono);
    F_Titulo_Pagar = lista;
  }
  ~ListaTitulos() {
    if (F_Titulo_Pagar == lista) F_Titulo_Pagar = nullptr;
    Free(lista);
  }
  ListaTitulos(const ListaTitulos&) = delete;
  ListaTitulos& operator=(const ListaTitulos&) = delete;

  void Abre(double chave) {
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
    lista->Q_Empresa->Open();
    TQuery& q = *lista->Q_TituloPagar;
    q.Close();
    // A new payable needs no other row of the list: the detail edits only the
    // row being inserted, so the list reads none and costs the same on any
    // number of payables (its text changes before the parameters are bound).
    if (chave == 0) q.SQL.SetText(SemLinhas(q.SQL.Text()));
    q.ParamByName("chave").SetAsFloat(chave);
    q.ParamByName("empresa").SetAsFloat(0);
    q.ParamByName("Usuario").SetAsString(GetUsuario());
    for (const char* status : {"aberto", "liquidado", "vencido"})
      q.ParamByName(status).SetAsString("S");
    q.Open();
  }

  TF_Titulo_Pagar* lista;
};

// The payable detail reads its rights as the older detail does when opened
// through NovoRegistro or AlteraRegistro, which this path does not use.
void DaDireitos(TF_Titulo_Pagar_Detalhe& detalhe, const Direitos& direitos) {
  detalhe.NO_Insert = direitos.NO_Insert;
  detalhe.NO_Update = direitos.NO_Update;
  detalhe.NO_Delete = direitos.NO_Delete;
}

}  // namespace

struct TF_ContratoCambioDetalhe::TitulosPagar {
  TQuery titulos{kDataBase};
  TDataSource ds{&titulos};
};

void Detalhe::CriaTitulosPagar() {
  titulosPagar_ = std::make_shared<TitulosPagar>();
  Q_TitulosPagarDesagio = &titulosPagar_->titulos;
  Q_TitulosPagarDesagio->Name = "Q_TitulosPagarDesagio";
  Q_TitulosPagarDesagio->SQL.SetText(kSqlTitulos);
  Q_TitulosPagarDesagio->CachedUpdates = true;
  Q_TitulosPagarDesagio->ParamByName("ID_CONTRATO_CAMBIO").DataType = ftFloat;
  DS_TitulosPagarDesagio = &titulosPagar_->ds;

  TTabSheet* aba = TabTitulosPagarDesagio;
  auto botao = [&](const char* nome, const char* hint, int top) {
    auto* b = Cria<TSpeedButton>(this, aba, nome, 4, top, 60, 26);
    b->SetHint(hint);
    return b;
  };
  btnTitulosPagarDesagioAdicionar =
      botao("btnTitulosPagarDesagioAdicionar", "Inclui Título a Pagar  de Contratos de Câmbio", 40);
  btnTitulosPagarDesagioAdicionar->SetCaption("Inclui");
  btnTitulosPagarDesagioAlterar =
      botao("btnTitulosPagarDesagioAlterar", "Altera Título a Pagar de Contratos de Câmbio", 70);
  btnTitulosPagarDesagioAlterar->SetCaption("Altera");
  btnTitulosPagarDesagioExcluir =
      botao("btnTitulosPagarDesagioExcluir", "Exclui Título a Pagar de Contratos de Câmbio", 100);
  btnTitulosPagarDesagioExcluir->SetCaption("Exclui");
  lblTitulosPagarDesagio = Legenda(this, aba, "lblTitulosPagarDesagio", "Título Pagar", 70, 4);
  edtTitulosPagarDesagio = Cria<TEdit>(this, aba, "edtTitulosPagarDesagio", 70, 18, 100, 21);
  btnPesqTitulosPagarDesagio =
      Cria<TSpeedButton>(this, aba, "btnPesqTitulosPagarDesagio", 172, 18, 21, 21);
  btnTitulosPagarDesagioAdicionarTitulo =
      Cria<TButton>(this, aba, "btnTitulosPagarDesagioAdicionarTitulo", 200, 16, 75, 25);
  btnTitulosPagarDesagioAdicionarTitulo->SetCaption("&Adiciona");
  btnTitulosPagarDesagioExcluirTitulo =
      Cria<TButton>(this, aba, "btnTitulosPagarDesagioExcluirTitulo", 280, 16, 75, 25);
  btnTitulosPagarDesagioExcluirTitulo->SetCaption("&Exclui");
  b_SelecionarTodos = Cria<TButton>(this, aba, "b_SelecionarTodos", 70, 330, 110, 25);
  b_SelecionarTodos->SetCaption("Selecionar Todos");
  b_DesmarcarTodos = Cria<TButton>(this, aba, "b_DesmarcarTodos", 184, 330, 110, 25);
  b_DesmarcarTodos->SetCaption("Desmarcar Todos");
  b_InverterSelecao = Cria<TButton>(this, aba, "b_InverterSelecao", 298, 330, 110, 25);
  b_InverterSelecao->SetCaption("Inverter Seleção");
  pnlTituloGeradoAutomatico =
      Cria<TPanel>(this, aba, "pnlTituloGeradoAutomatico", 420, 334, 16, 16);
  pnlTituloGeradoAutomatico->SetCaption("");
  pnlTituloGeradoAutomatico->SetColor(clNavy);
  pnlTituloGeradoAutomatico->Font().Color = clNavy;
  lblTituloGeradoAutomatico =
      Legenda(this, aba, "lblTituloGeradoAutomatico",
              "Título criado automaticamente para Contratos ACC e ACE", 440, 336);

  grdTitulosPagarDesagio = Cria<TcxGrid>(this, aba, "grdTitulosPagarDesagio", 70, 46, 680, 280);
  view_TitulosPagarDesagio = Cria<TcxGridDBTableView>(this, nullptr, "view_TitulosPagarDesagio");
  view_TitulosPagarDesagio->DBDataController().SetDataSource(DS_TitulosPagarDesagio);
  view_TitulosPagarDesagio->OptionsData = {true, false, false};
  view_TitulosPagarDesagio->OptionsView.GroupByBox = false;
  view_TitulosPagarDesagio->OptionsView.Footer = true;
  for (const Coluna& c : kColunas) {
    TcxGridColumn* coluna = view_TitulosPagarDesagio->CreateColumn();
    coluna->SetName(std::string("view_TitulosPagarDesagio") + c.campo);
    coluna->Caption = c.caption;
    coluna->FieldName = c.campo;
    coluna->Editing = std::string_view(c.campo) == "SELECAO";
    if (coluna->Editing) {
      coluna->Properties.CheckBox = true;
      coluna->Properties.ImmediatePost = true;
    }
    if (std::string_view(c.campo) == "AUTOMATICO") coluna->Visible = false;
    if (c.soma)
      view_TitulosPagarDesagio->DataController().FooterSummaryItems().push_back(
          {coluna, skSum, kFormatoValor});
  }
  grdTitulosPagarDesagio->AddLevel(view_TitulosPagarDesagio);

  Q_TitulosPagarDesagio->BeforeOpen = [this](TDataSet& d) { Q_TitulosPagarDesagioBeforeOpen(d); };
  Q_TitulosPagarDesagio->AfterOpen = [this](TDataSet& d) { Q_TitulosPagarDesagioAfterOpen(d); };
  Q_TitulosPagarDesagio->AfterDelete = [this](TDataSet& d) { Q_TitulosPagarDesagioAfterDelete(d); };
  // An automatic payable is never checked.
  Q_TitulosPagarDesagio->BeforePost = [this](TDataSet& d) {
    if (d.FieldByName("AUTOMATICO").AsInteger() == 1 && d.FieldByName("SELECAO").AsInteger() == 1) {
      d.FieldByName("SELECAO").SetAsInteger(0);
      MessageDlg(
          "Não é permitido selecionar um Título criado automaticamente para Contratos ACC e ACE!",
          mtWarning, mbOK);
    }
  };
  view_TitulosPagarDesagio->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas& Canvas,
                                                      TcxGridTableDataCellViewInfo& ViewInfo,
                                                      bool&) {
    const int automatico = view_TitulosPagarDesagio->ColumnByFieldName("AUTOMATICO")->Index();
    if (view_TitulosPagarDesagio->DataController()
            .Value(ViewInfo.RecordIndex, automatico)
            .AsInteger() == 1)
      Canvas.Font.Color = pnlTituloGeradoAutomatico->Font().Color;
  };
  view_TitulosPagarDesagio->OnDblClick = [this](TObject*) {
    if (btnTitulosPagarDesagioAlterar->Enabled()) btnTitulosPagarDesagioAlterar->Click();
  };
  edtTitulosPagarDesagio->OnChange = [this](TObject* s) { edtTitulosPagarDesagioChange(s); };
  edtTitulosPagarDesagio->OnExit = [this](TObject* s) { edtTitulosPagarDesagioExit(s); };
  edtTitulosPagarDesagio->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    edtTitulosPagarDesagioKeyDown(s, k, sh);
  };
  edtTitulosPagarDesagio->OnKeyPress = [this](TObject*, TChar&) { Result2 = 0; };
  btnPesqTitulosPagarDesagio->OnClick = [this](TObject* s) { btnPesqTitulosPagarDesagioClick(s); };
  btnTitulosPagarDesagioAdicionarTitulo->OnClick = [this](TObject* s) {
    btnTitulosPagarDesagioAdicionarTituloClick(s);
  };
  btnTitulosPagarDesagioExcluirTitulo->OnClick = [this](TObject* s) {
    btnTitulosPagarDesagioExcluirTituloClick(s);
  };
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
  btnTitulosPagarDesagioAdicionar->OnClick = [this](TObject* s) {
    btnTitulosPagarDesagioAdicionarClick(s);
  };
  btnTitulosPagarDesagioAlterar->OnClick = [this](TObject* s) {
    btnTitulosPagarDesagioAlterarClick(s);
  };
  btnTitulosPagarDesagioExcluir->OnClick = [this](TObject* s) {
    btnTitulosPagarDesagioExcluirClick(s);
  };
  btnTitulosPagarDesagioAdicionarTitulo->SetEnabled(false);
  btnTitulosPagarDesagioExcluirTitulo->SetEnabled(false);
  btnTitulosPagarDesagioAlterar->SetEnabled(false);
  btnTitulosPagarDesagioExcluir->SetEnabled(false);
}

void Detalhe::AbreTitulosPagarDesagio() {
  TQuery& q = *Q_TitulosPagarDesagio;
  q.Close();
  q.ParamByName("ID_CONTRATO_CAMBIO").SetAsFloat(Campo("ID_CONTRATO_CAMBIO").AsFloat());
  q.Open();
}

void Detalhe::ReabreTitulosPagarDesagio(double chave) {
  TQuery& q = *Q_TitulosPagarDesagio;
  q.DisableControls();
  try {
    AbreTitulosPagarDesagio();
    if (chave != 0) q.Locate("CHAVE", Variant(chave));
  } catch (...) {
    q.EnableControls();
    throw;
  }
  q.EnableControls();
  btnTitulosPagarDesagioExcluirTitulo->SetEnabled(!q.IsEmpty());
}

void Detalhe::Q_TitulosPagarDesagioBeforeOpen(TDataSet&) {
  btnTitulosPagarDesagioAdicionarTitulo->SetEnabled(false);
  btnTitulosPagarDesagioExcluirTitulo->SetEnabled(false);
}

void Detalhe::Q_TitulosPagarDesagioAfterOpen(TDataSet& DataSet) {
  for (const char* campo : kValores) DataSet.FieldByName(campo).DisplayFormat = kFormatoValor;
  Q_TitulosPagarDesagioAfterDelete(DataSet);
}

void Detalhe::Q_TitulosPagarDesagioAfterDelete(TDataSet& DataSet) {
  const bool linhas = !DataSet.IsEmpty();
  btnTitulosPagarDesagioExcluirTitulo->SetEnabled(linhas);
  btnTitulosPagarDesagioAlterar->SetEnabled(linhas);
  btnTitulosPagarDesagioExcluir->SetEnabled(linhas);
}

void Detalhe::edtTitulosPagarDesagioChange(TObject*) {
  if (edtTitulosPagarDesagio->Text().empty())
    btnTitulosPagarDesagioAdicionarTitulo->SetEnabled(false);
}

void Detalhe::edtTitulosPagarDesagioExit(TObject*) {
  const std::string texto = Trim(edtTitulosPagarDesagio->Text());
  btnTitulosPagarDesagioAdicionarTitulo->SetEnabled(!texto.empty() && TituloPagarDisponivel(texto));
}

void Detalhe::edtTitulosPagarDesagioKeyDown(TObject* Sender, TKey& Key, TShiftState) {
  if (Key == VK_F3) btnPesqTitulosPagarDesagio->Click();
  if (Key == VK_RETURN && !Trim(edtTitulosPagarDesagio->Text()).empty())
    edtTitulosPagarDesagioExit(Sender);
}

void Detalhe::btnPesqTitulosPagarDesagioClick(TObject*) {
  contratos::Foca(edtTitulosPagarDesagio);
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisa, 5, 1, 0, pgWordSearch, "",
                              {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
  if (!escolha.IsNullOrEmpty()) {
    Result2 = escolha.AsInteger();
    edtTitulosPagarDesagio->SetText(escolha.AsString());
    btnTitulosPagarDesagioAdicionarTitulo->SetEnabled(TituloPagarDisponivel(escolha.AsString()));
  } else {
    Result2 = 0;
    edtTitulosPagarDesagio->SetText("");
    btnTitulosPagarDesagioAdicionarTitulo->SetEnabled(false);
  }
}

bool Detalhe::TituloPagarDisponivel(const std::string& chave) {
  const std::string texto = Trim(chave);
  if (!SoDigitos(texto)) return false;
  TQuery q(kDataBase);
  q.SQL.SetText(kSqlTituloDaEmpresa);
  q.ParamByName("CHAVE").SetAsString(texto);
  q.ParamByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
  q.Open();
  return !q.IsEmpty() && q.FieldByName("ID_CONTRATO_CAMBIO").IsNull();
}

void Detalhe::btnTitulosPagarDesagioAdicionarTituloClick(TObject*) {
  ExigeDireito(zumar::LeDireitos().NO_Update, kSemDireitoAlterar);
  if (EmEdicao()) Grava();
  const std::string texto = Trim(edtTitulosPagarDesagio->Text());
  TQuery q(kDataBase);
  q.SQL.SetText(kSqlTituloDaEmpresa);
  q.ParamByName("CHAVE").SetAsString(texto);
  q.ParamByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
  q.Open();
  if (!q.IsEmpty()) {
    if (q.FieldByName("ORIGEM").AsString() != "D") {
      MessageDlg(
          "Não é permitdo incluir Títulos a Pagar que tenham Origem diferente de \"Outras "
          "Despesas\"!",
          mtError, mbOK);
      Abort();
    }
    if (!q.FieldByName("ID_CONTRATO_CAMBIO").IsNull()) {
      MessageDlg("Título já vinculado ao Contrato de Câmbio " +
                     q.FieldByName("ID_CONTRATO_CAMBIO").AsString() + " !",
                 mtWarning, mbOK);
      Abort();
    }
  }
  Result2 = 0;
  if (q.IsEmpty()) {
    MessageDlg("Título inexistente ou título já foi baixado !", mtWarning, mbOK);
    Abort();
  }
  const double chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
  TQuery vincula(kDataBase);
  vincula.SQL.SetText(
      "UPDATE ZUMAR_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO WHERE "
      "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL");
  vincula.ParamByName("ID_CONTRATO_CAMBIO").SetAsInteger(Campo("ID_CONTRATO_CAMBIO").AsInteger());
  vincula.ParamByName("SEQUENCIAL").SetAsFloat(chave);
  vincula.ExecSQL();
  edtTitulosPagarDesagio->SetText("");
  ReabreTitulosPagarDesagio(chave);
}

int Detalhe::ContaTitulosSelecionados() {
  int selecionados = 0;
  TcxCustomDataController& dados = view_TitulosPagarDesagio->DataController();
  TcxGridColumn* selecao = view_TitulosPagarDesagio->ColumnByFieldName("SELECAO");
  for (int r = 0; r < dados.RecordCount(); ++r)
    if (selecao->IsChecked(r)) ++selecionados;
  return selecionados;
}

void Detalhe::btnTitulosPagarDesagioExcluirTituloClick(TObject*) {
  ExigeDireito(zumar::LeDireitos().NO_Update, kSemDireitoAlterar);
  const int selecionados = ContaTitulosSelecionados();
  if (selecionados == 0) {
    MessageDlg("Para realizar a exclusão é necessário que ao menos um título esteja selecionado!",
               mtWarning, mbOK);
    return;
  }
  const std::string s = selecionados >= 2 ? "s" : "";
  if (MessageDlg("Confirma exclusão do" + s + " titulo" + s + " selecionado" + s +
                     " do Contrato de Câmbio?",
                 mtConfirmation, mbYesNo) == mrYes)
    DesvinculaTitulosSelecionados();
}

void Detalhe::DesvinculaTitulosSelecionados() {
  if (EmEdicao()) Grava();
  TQuery& q = *Q_TitulosPagarDesagio;
  TQuery desvincula(kDataBase);
  desvincula.SQL.SetText(
      "UPDATE ZUMAR_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = NULL WHERE SEQUENCIAL_TITULO_PAGAR "
      "= :SEQUENCIAL");
  for (q.First(); !q.Eof(); q.Next()) {
    if (q.FieldByName("CHAVE").AsFloat() == 0 || q.FieldByName("SELECAO").AsInteger() != 1)
      continue;
    desvincula.ParamByName("SEQUENCIAL").SetAsFloat(q.FieldByName("CHAVE").AsFloat());
    desvincula.ExecSQL();
  }
  edtTitulosPagarDesagio->SetText("");
  ReabreTitulosPagarDesagio(0);
}

void Detalhe::MarcaTitulosPagarDesagio(int valor) {
  TQuery& q = *Q_TitulosPagarDesagio;
  if (!q.Active()) return;
  const Variant atual = q.IsEmpty() ? Variant() : q.FieldByName("CHAVE").Value();
  q.DisableControls();
  for (q.First(); !q.Eof(); q.Next()) {
    if (q.FieldByName("AUTOMATICO").AsInteger() == 1) continue;
    q.Edit();
    q.FieldByName("SELECAO").SetAsInteger(valor < 0 ? 1 - q.FieldByName("SELECAO").AsInteger()
                                                    : valor);
    q.Post();
  }
  if (!atual.IsNull()) q.Locate("CHAVE", atual);
  q.EnableControls();
}

void Detalhe::InverteSelecaoTitulosPagarDesagio() {
  MarcaTitulosPagarDesagio(-1);
}

void Detalhe::b_SelecionarTodosClick(TObject*) {
  MarcaTitulosPagarDesagio(1);
}

void Detalhe::b_DesmarcarTodosClick(TObject*) {
  MarcaTitulosPagarDesagio(0);
}

void Detalhe::b_InverterSelecaoClick(TObject*) {
  InverteSelecaoTitulosPagarDesagio();
}

std::string Detalhe::ProximoNumeroTituloDesagio() {
  const std::string numero = Campo("NUMERO_CONTRATO").AsString();
  TQuery q(kDataBase);
  q.SQL.SetText(
      "SELECT /*PRG# 9134*/ T.NUMERO_TITULO FROM ZUMAR_FIN.TITULO_PAGAR T\n"
      " WHERE T.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO");
  q.ParamByName("ID_CONTRATO_CAMBIO").SetAsFloat(Campo("ID_CONTRATO_CAMBIO").AsFloat());
  q.Open();
  // Only this contract's own numbering counts: its number, "-", digits.
  long long maior = 0;
  const std::string prefixo = numero + "-";
  for (q.First(); !q.Eof(); q.Next()) {
    const std::string titulo = q.Fields(0).AsString();
    if (titulo.rfind(prefixo, 0) != 0) continue;
    const std::string sufixo = titulo.substr(prefixo.size());
    if (!SoDigitos(sufixo) || sufixo.size() > 15) continue;
    maior = std::max(maior, std::stoll(sufixo));
  }
  return prefixo + std::to_string(maior + 1);
}

// The number shown was read when the payable was started; other workstations
// may have stored payables of this contract since. When the payable is
// stored, the contract's row is locked until that save ends and the number
// read again, so no two payables of the contract get one number. A number
// the person typed over the proposed one is kept.
void Detalhe::NumeraAoGravar(TQuery& titulo, const std::string& numero) {
  auto proposto = std::make_shared<std::string>(numero);
  titulo.BeforePost = [this, proposto, antes = titulo.BeforePost](TDataSet& t) {
    if (antes) antes(t);
    if (t.State() != dsInsert) return;
    TField& campo = t.FieldByName("NUMERO_TITULO");
    if (campo.AsString() != *proposto) return;
    TQuery trava(kDataBase);
    trava.SQL.SetText(
        "SELECT ID_CONTRATO_CAMBIO FROM ZUMAR_FIN.CONTRATO_CAMBIO\n"
        " WHERE ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO FOR UPDATE");
    trava.ParamByName("ID_CONTRATO_CAMBIO").SetAsFloat(Campo("ID_CONTRATO_CAMBIO").AsFloat());
    trava.Open();
    *proposto = ProximoNumeroTituloDesagio();
    campo.SetAsString(*proposto);
  };
}

void Detalhe::btnTitulosPagarDesagioAdicionarClick(TObject*) {
  const Direitos direitos = zumar::LeDireitos();
  ExigeDireito(direitos.NO_Insert, kSemDireitoIncluir);
  if (EmEdicao()) Grava();
  const std::string usuario = GetUsuario();
  TQuery permitida(kDataBase);
  permitida.SQL.SetText(
      "SELECT 1 FROM ZUMAR_FIN.ESPECIE_TITULO_USUARIO E WHERE E.USUARIO = :USUARIO AND "
      "E.ID_ESPECIE_TITULO = :ESPECIE");
  permitida.ParamByName("USUARIO").SetAsString(usuario);
  permitida.ParamByName("ESPECIE").SetValue(BuscaCampo("ZUMAR_FIN.ESPECIE_TITULO",
                                                       "SEQUENCIAL_ESPECIE_TITULO",
                                                       "CODIGO_ESPECIE", "", Variant("TIT")));
  permitida.Open();
  if (permitida.IsEmpty()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtWarning,
               mbOK);
    Abort();
  }
  TQuery fornecedor(kDataBase);
  fornecedor.SQL.SetText(
      "SELECT F.CODIGO_FORNECEDOR FROM ZUMAR_MAT.FORNECEDOR F, ZUMAR_FIN.CONTA_CORRENTE C\n"
      " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND F.ID_ENTIDADE = C.ID_ENTIDADE");
  fornecedor.ParamByName("CONTA").SetValue(Campo("SEQUENCIAL_CONTA_CORRENTE").Value());
  fornecedor.Open();
  const double codigoFornecedor = fornecedor.IsEmpty() ? 0 : fornecedor.Fields(0).AsFloat();

  const std::string numero = ProximoNumeroTituloDesagio();
  double chave = 0;
  {
    ListaTitulos lista(*this);
    lista.Abre(0);
    TQuery& t = *lista.lista->Q_TituloPagar;
    t.Insert();
    chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    // The species is 'TIT', the one whose right was checked.
    const Variant especie = BuscaCampo("ZUMAR_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                       "CODIGO_ESPECIE", "", Variant("TIT"));
    const Variant empresa = Campo("CODIGO_EMPRESA").Value();
    t.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
    t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
    const TDateTime emissao = GetDataServidor();
    t.FieldByName("DATA_EMISSAO").SetValue(Variant(emissao));
    t.FieldByName("DATA_VENCIMENTO").SetValue(Variant(DateOf(emissao)));
    t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(Variant(DateOf(emissao)));
    t.FieldByName("ORIGEM").SetAsString("T");
    t.FieldByName("NUMERO_TITULO").SetAsString(numero);
    t.FieldByName("ID_CONTRATO_CAMBIO").SetValue(Campo("ID_CONTRATO_CAMBIO").Value());
    t.FieldByName("CONTRATO_CAMBIO").SetAsInteger(1);
    t.FieldByName("VALOR").SetAsFloat(0);
    t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    t.FieldByName("CODIGO_ESPECIE").SetAsString("TIT");
    t.FieldByName("DESCRICAO_ESPECIE_TITULO")
        .SetValue(BuscaCampo("ZUMAR_FIN.ESPECIE_TITULO E", "E.DESCRICAO",
                             "E.SEQUENCIAL_ESPECIE_TITULO",
                             "E.SEQUENCIAL_ESPECIE_TITULO IN (SELECT U.ID_ESPECIE_TITULO FROM "
                             "ZUMAR_FIN.ESPECIE_TITULO_USUARIO U WHERE U.USUARIO = :USUARIO)",
                             especie, {{"USUARIO", Variant(UpperCase(Trim(usuario)))}}));
    if (codigoFornecedor > 0) {
      t.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(codigoFornecedor);
      t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
          .SetValue(BuscaCampo("ZUMAR_MAT.Fornecedor", "Razao_Social", "Codigo_Fornecedor", "",
                               Variant(codigoFornecedor)));
    }
    NumeraAoGravar(t, numero);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    DaDireitos(d, direitos);
    d.AtivaOuDesativa = true;
    d.RG_Origem->SetEnabled(false);
    d.DBEdit2->SetEnabled(false);
    d.b_Fornecedor->SetEnabled(false);
    d.Novo1->SetEnabled(false);
    d.B_Novo->SetEnabled(false);
    d.B_Novo->SetWidth(0);
    d.B_Novo->SetCaption("");
    d.b_parcela->SetEnabled(false);
    d.b_parcela->SetVisible(false);
    d.ShowModal();
  }
  ReabreTitulosPagarDesagio(chave);
}

void Detalhe::btnTitulosPagarDesagioAlterarClick(TObject*) {
  if (Q_TitulosPagarDesagio->IsEmpty()) return;
  const Direitos direitos = zumar::LeDireitos();
  if (EmEdicao() && Campo("ID_CONTRATO_CAMBIO").AsFloat() != 0 && MainTable->State() == dsEdit)
    Grava();
  const bool automatico = Q_TitulosPagarDesagio->FieldByName("AUTOMATICO").AsInteger() != 0;
  const double chave = Q_TitulosPagarDesagio->FieldByName("CHAVE").AsFloat();
  {
    ListaTitulos lista(*this);
    lista.Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    DaDireitos(d, direitos);
    // Without the update right, or for the automatic payable, the title is only shown.
    const bool edita = !automatico && !direitos.NO_Update;
    for (TControl* c : std::initializer_list<TControl*>{d.B_Novo, d.b_parcela, d.B_Grava}) {
      c->SetEnabled(false);
      c->SetVisible(false);
    }
    d.Novo1->SetVisible(false);
    d.Novo1->SetEnabled(false);
    d.Novo1->SetShortCut(0);
    d.Grava1->SetVisible(false);
    d.Grava1->SetEnabled(false);
    d.Panel1->SetEnabled(false);
    d.AtivaOuDesativa = edita;
    HabilitaControles(*d.Panel1, edita);
    HabilitaControles(*d.TabSheet1, edita);
    d.B_Grava->SetVisible(edita);
    d.B_Grava->SetEnabled(edita);
    d.DBEdit7->SetColor(automatico ? clBtnFace : clWindow);
    if (edita) lista.lista->Q_TituloPagar->Edit();
    d.ShowModal();
  }
  ReabreTitulosPagarDesagio(chave);
}

void Detalhe::btnTitulosPagarDesagioExcluirClick(TObject*) {
  if (Q_TitulosPagarDesagio->IsEmpty()) return;
  if (Q_TitulosPagarDesagio->FieldByName("AUTOMATICO").AsInteger() != 0) {
    MessageDlg("Não é permitido excluir um Título criado automaticamente para Contratos ACC e ACE!",
               mtError, mbOK);
    return;
  }
  ExigeDireito(zumar::LeDireitos().NO_Update, kSemDireitoAlterar);
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  if (EmEdicao()) Grava();
  // The row leaves the tab's list only; no payable and no link change.
  Q_TitulosPagarDesagio->Delete();
  ReabreTitulosPagarDesagio(0);
}

}  // namespace zumar
