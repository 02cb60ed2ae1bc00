// The components of the payable detail: every control, dataset, update
// object and menu, each created once by name from the tables below, in its
// container and bound to its field. The record's controls are bound to the
// list's data source by LigaLista; the tab datasets are the form's own.

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Forms/BarraFerramentas.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/report/Report.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

namespace {

using F = TF_Titulo_Pagar_Detalhe;
// Given to each TQuery in CriaComponentes, so all the form's datasets work on the same database.
constexpr const char* kDataBase = "Data_Base";

// A control: its member, name, container (empty: the form), place, and the
// record's field or its caption.
template <class T>
struct Controle {
  // May be null: gbOrigem and gbDestino have no member and are reached only by name. Rows of
  // kEdits, kDatas, kTextos, kTextosConversao and kGrades must have one, because later loops go
  // through it to bind the control.
  T* F::*membro;
  const char* nome;
  // Resolved by Find at creation time, so the container must have been created and named before
  // any control that names it. That is what fixes the order of the calls in CriaComponentes and
  // the order of rows in a table whose entries nest.
  const char* pai;
  // Relative to the container. Tab sheets carry zeros, since their loops in CriaComponentes never
  // read these numbers.
  int left, top, width, height;
  const char* texto;  // field of a data-aware control, else caption
};

// Makes one control, names it, places it and stores it in its member. It doesn't apply texto:
// CriaTodos does that, and code calling Cria directly must set the field or caption itself, as is
// done for RG_Origem and the memos.
template <class T>
T* Cria(F& f, const Controle<T>& c) {
  T* controle = Create<T>(&f);
  controle->SetName(c.nome);
  // An empty name means the form itself. Anything else is looked up among components that already
  // carry a name, so a misspelt container or one created later isn't found here.
  TWinControl* pai = *c.pai == '\0' ? static_cast<TWinControl*>(&f) : f.Find<TWinControl>(c.pai);
  controle->SetParent(pai);
  controle->SetBounds(c.left, c.top, c.width, c.height);
  // Skipped for the controls without a member; writing through a null member pointer would be
  // undefined behaviour.
  if (c.membro != nullptr) f.*c.membro = controle;
  return controle;
}

// Creates a whole table in row order, then applies texto according to what the control type
// offers. The choice is made at compile time per type, so one template serves edits, labels,
// buttons, panels and grids.
template <class T, std::size_t N>
void CriaTodos(F& f, const Controle<T> (&tabela)[N]) {
  for (const Controle<T>& c : tabela) {
    T* controle = Cria(f, c);
    // A value keeps the box it was given, whatever its length.
    if constexpr (std::is_same_v<T, TDBText>) controle->SetAutoSize(false);
    // The field is tried first, so a type having both setters receives texto as its field name and
    // not as its caption. A type with neither setter simply ignores texto, which is why such rows
    // leave it empty.
    if constexpr (requires { controle->SetDataField(std::string()); })
      controle->SetDataField(c.texto);
    else if constexpr (requires { controle->SetCaption(std::string()); })
      controle->SetCaption(c.texto);
  }
}

// Kept apart from kPaineisAbas because it goes straight on the form and has to exist before the
// header's controls look it up. It spans 37 to 187 (37 + 150), and 187 is the top given to
// PageControl1.
constexpr Controle<TPanel> kPaineis[] = {
    {&F::Panel1, "Panel1", "", 0, 37, 810, 150, ""},
};

// A caption no rule changes: the label of the control beside it.
struct Rotulo {
  // These labels have no member, so their name is the only handle on them.
  const char* nome;
  const char* pai;
  // No width or height: the loop in CriaComponentes passes 0 for both and lets the label size
  // itself to its caption.
  int left, top;
  const char* texto;
};
// A label normally sits 4 pixels below the top of its edit, so that the texts line up: lblMoeda is
// at 132 and DBEdit4 at 128. The "%" signs fit between two edits: DBEdit8 ends at 120 + 80 = 200,
// the sign is at 204 and dbMultaPerc starts at 218. Moving an edit means moving its label here
// too.
constexpr Rotulo kRotulos[] = {
    // Header.
    {"lblChave", "Panel1", 8, 10, "Chave"},
    {"lblEmpresa", "Panel1", 8, 32, "Empresa"},
    {"lblLocal", "Panel1", 8, 56, "Local"},
    {"lblEspecie", "Panel1", 8, 80, "Espécie"},
    {"lblFornecedor", "Panel1", 8, 104, "Fornecedor"},
    {"lblCNPJFornecedor", "Panel1", 8, 128, "CNPJ"},
    // "Documento".
    {"lblNumero", "TabSheet1", 8, 12, "Número"},
    {"lblVencimentoOriginal", "TabSheet1", 8, 60, "Vencimento Original"},
    {"lblVencimento", "TabSheet1", 8, 84, "Vencimento"},
    {"lblValor", "TabSheet1", 8, 108, "Valor"},
    {"lblMoeda", "TabSheet1", 8, 132, "Moeda"},
    {"lblMulta", "TabSheet1", 8, 180, "Multa"},
    {"lblMultaPerc", "TabSheet1", 204, 180, "%"},
    {"lblMoraDiaria", "TabSheet1", 8, 204, "Mora Diária"},
    {"lblMoraPerc", "TabSheet1", 204, 204, "%"},
    {"lblValorJuros", "TabSheet1", 8, 228, "Valor Juros"},
    {"lblDespesas", "TabSheet1", 300, 12, "Despesas"},
    {"lblDesconto", "TabSheet1", 300, 36, "Desconto"},
    {"lblAteDesconto", "TabSheet1", 300, 60, "Até"},
    {"lblDescontoDiario", "TabSheet1", 300, 84, "Desconto Diário"},
    {"lblAteVencimento", "TabSheet1", 479, 84, "Até Vencimento"},
    {"lblAbatimento", "TabSheet1", 300, 108, "Abatimento"},
    {"lblTaxaBoleto", "TabSheet1", 300, 132, "Taxa de Boleto"},
    {"lblNumeroTituloBanco", "TabSheet1", 300, 156, "Nº Título Banco"},
    {"lblBancoPortador", "TabSheet1", 300, 180, "Banco Portador"},
    {"lblValorAtualizado", "TabSheet1", 300, 204, "Valor Atualizado"},
    {"lblFechamentoCambio", "pnlFechamentoCambio", 8, 6, "Fechamento Câmbio"},
    {"lblCriacao", "gbUsuarios", 8, 18, "Criação"},
    {"lblVisto", "gbUsuarios", 8, 78, "Visto"},
    {"lblAprovacao", "gbUsuarios", 8, 138, "Aprovação"},
    {"lblRedirecionamento", "gbUsuarios", 8, 198, "Redirecionamento"},
    // "Distribuição Financeira".
    {"lblTabela", "Panel12", 8, 8, "Tabela"},
    // "Favorecido".
    {"lblFavorecido", "tbFavorecido", 8, 12, "Favorecido"},
    {"lblRazaoFavorecido", "tbFavorecido", 8, 36, "Razão Social"},
    {"lblBancoFav", "tbFavorecido", 8, 84, "Banco"},
    {"lblAgenciaFav", "tbFavorecido", 8, 108, "Agência"},
    {"lblContaFav", "tbFavorecido", 8, 132, "Conta"},
    // "Conversão": the current destination row.
    {"lblConversao", "tbs_Conversao", 8, 8, "Conversão"},
    {"lblDataConversao", "tbs_Conversao", 160, 8, "Data"},
    {"lblValorConversao", "tbs_Conversao", 290, 8, "Valor"},
};

// The tabs of PageControl1, in their order.
constexpr Controle<TTabSheet> kAbas[] = {
    {&F::TabSheet1, "TabSheet1", "", 0, 0, 0, 0, "Documento"},
    {&F::TabSheet2, "TabSheet2", "", 0, 0, 0, 0, "Distribuição Financeira"},
    {&F::tbFavorecido, "tbFavorecido", "", 0, 0, 0, 0, "Favorecido"},
    {&F::TabSheet4, "TabSheet4", "", 0, 0, 0, 0, "Modalidade Pagamento"},
    {&F::TabSheet3, "TabSheet3", "", 0, 0, 0, 0, "Histórico Pagamento"},
    {&F::TabSheet5, "TabSheet5", "", 0, 0, 0, 0, "Ocorrências"},
    {&F::tabAnexos, "tabAnexos", "", 0, 0, 0, 0, "Anexos"},
    {&F::TabSheet6, "TabSheet6", "", 0, 0, 0, 0, "Nota Entrada"},
    {&F::TabSheet7, "TabSheet7", "", 0, 0, 0, 0, "Histórico Cancelamento PagFor"},
    {&F::tbs_Conversao, "tbs_Conversao", "", 0, 0, 0, 0, "Conversão"},
    {&F::tabTitulosAdiantamento, "tabTitulosAdiantamento", "", 0, 0, 0, 0,
     "Títulos de Adiantamento"},
    {&F::tbHistoricoCancelamentoBaixa, "tbHistoricoCancelamentoBaixa", "", 0, 0, 0, 0,
     "Hist. Cancelamento Baixa"},
};

// The pages of pgcObservacao, the inner page control on TabSheet1. They are separate from kAbas
// because each list is attached to its own page control.
constexpr Controle<TTabSheet> kAbasObservacao[] = {
    {&F::tbsObservacao, "tbsObservacao", "", 0, 0, 0, 0, "Observação"},
    {&F::tbsObservacaoPagEletronico, "tbsObservacaoPagEletronico", "", 0, 0, 0, 0,
     "Observação Pagamento Eletrônico"},
};

// Panel3 comes before pLegenda, pMoedaNacional, pCotacao and pMoedaEstrangeira, since those four
// look it up by name. pMoedaNacional starts where pLegenda ends, at 185, and runs to 793; pCotacao
// (602 to 680) and pMoedaEstrangeira (680 to 790) are placed over its right part.
constexpr Controle<TPanel> kPaineisAbas[] = {
    {&F::pnlFechamentoCambio, "pnlFechamentoCambio", "TabSheet1", 0, 248, 320, 28, ""},
    {&F::Panel12, "Panel12", "TabSheet2", 0, 0, 790, 30, ""},
    {&F::Panel7, "Panel7", "TabSheet4", 0, 0, 790, 30, ""},
    {&F::Panel3, "Panel3", "TabSheet3", 0, 232, 794, 132, ""},
    {&F::pLegenda, "pLegenda", "Panel3", 0, 0, 185, 132, ""},
    {&F::pMoedaNacional, "pMoedaNacional", "Panel3", 185, 0, 608, 132, ""},
    {&F::pCotacao, "pCotacao", "Panel3", 602, 0, 78, 132, ""},
    {&F::pMoedaEstrangeira, "pMoedaEstrangeira", "Panel3", 680, 0, 110, 132, ""},
    {&F::p_Total, "p_Total", "TabSheet6", 0, 330, 790, 40, ""},
};

// gbOrigem and gbDestino are only containers for dbg_Origem and dbg_Destino, hence the null
// members. Their names still matter: kGrades refers to them, so this table is created before it.
constexpr Controle<TGroupBox> kGrupos[] = {
    {&F::gbUsuarios, "gbUsuarios", "TabSheet1", 612, 0, 188, 270, "Usuários"},
    {&F::gbNotaEntrada, "gbNotaEntrada", "TabSheet6", 0, 0, 790, 140, "Nota Entrada"},
    {&F::gbTipoBaixa, "gbTipoBaixa", "TabSheet6", 0, 140, 790, 140, "Tipo Baixa"},
    {nullptr, "gbOrigem", "tbs_Conversao", 0, 30, 790, 164, "Origem"},
    {nullptr, "gbDestino", "tbs_Conversao", 0, 198, 790, 164, "Destino"},
};

// Each row is bound twice over: CriaTodos sets the field name, and LigaLista later points the
// control at the title's data source. A new row is picked up by both loops, so its field must
// belong to that source and its member can't be null.
constexpr Controle<TDBEdit> kEdits[] = {
    // Header.
    {&F::DBEdit20, "DBEdit20", "Panel1", 80, 28, 50, 21, "CODIGO_EMPRESA"},
    {&F::DBEdit13, "DBEdit13", "Panel1", 80, 52, 50, 21, "CODIGO_EMPRESA_LOCAL"},
    {&F::DBEdit15, "DBEdit15", "Panel1", 80, 76, 50, 21, "CODIGO_ESPECIE"},
    {&F::DBEdit2, "DBEdit2", "Panel1", 80, 100, 70, 21, "CODIGO_FORNECEDOR"},
    {&F::DBEdit18, "DBEdit18", "Panel1", 622, 52, 70, 21, "ID_CONTRATO"},
    {&F::dbdtDocumento, "dbdtDocumento", "Panel1", 622, 100, 70, 21, "DOCUMENTO"},
    // "Documento".
    {&F::DBEdit1, "DBEdit1", "TabSheet1", 120, 8, 120, 21, "NUMERO_TITULO"},
    {&F::DBEdit7, "DBEdit7", "TabSheet1", 120, 104, 100, 21, "VALOR"},
    {&F::DBEdit4, "DBEdit4", "TabSheet1", 120, 128, 40, 21, "CODIGO_INDICE"},
    {&F::DBEdit8, "DBEdit8", "TabSheet1", 120, 176, 80, 21, "MULTA"},
    {&F::dbMultaPerc, "dbMultaPerc", "TabSheet1", 218, 176, 50, 21, "JUROS_MULTA"},
    {&F::DBEdit9, "DBEdit9", "TabSheet1", 120, 200, 80, 21, "MORA_DIARIA"},
    {&F::dbMoraPerc, "dbMoraPerc", "TabSheet1", 218, 200, 50, 21, "JUROS_MORA"},
    {&F::DBEdit12, "DBEdit12", "TabSheet1", 120, 224, 80, 21, "VALOR_JUROS"},
    {&F::DBEdit14, "DBEdit14", "TabSheet1", 395, 8, 80, 21, "DESPESAS"},
    {&F::AdrockDBCalcEdit4, "AdrockDBCalcEdit4", "TabSheet1", 395, 32, 80, 21, "DESCONTO"},
    {&F::DBEdit16, "DBEdit16", "TabSheet1", 395, 80, 80, 21, "DESCONTO_DIARIO"},
    {&F::dbEdtTaxaBoleto, "dbEdtTaxaBoleto", "TabSheet1", 395, 128, 80, 21, "TAXA_BOLETO"},
    {&F::DBEdit11, "DBEdit11", "TabSheet1", 395, 152, 100, 21, "NUMERO_TITULO_BANCO"},
    {&F::DBEdit10, "DBEdit10", "TabSheet1", 395, 176, 40, 21, "CODIGO_BANCO"},
    {&F::DBEdit3, "DBEdit3", "pnlFechamentoCambio", 214, 3, 100, 21, "VALOR_FECHAMENTO_CAMBIO"},
    // "Favorecido".
    {&F::edtFavorecido, "edtFavorecido", "tbFavorecido", 90, 8, 70, 21, "CODIGO_FAVORECIDO"},
    {&F::dbtCGCFavorecido, "dbtCGCFavorecido", "tbFavorecido", 90, 56, 140, 21, "CGC_FAVORECIDO"},
};

// Like kEdits, bound by LigaLista to the title. They are created after kPaineisAbas because
// cxDBDateEdit1 sits on pnlFechamentoCambio.
constexpr Controle<TDBDateEdit> kDatas[] = {
    {&F::DBDateEdit1, "DBDateEdit1", "TabSheet1", 120, 32, 100, 21, "DATA_EMISSAO"},
    {&F::DBDateEdit2, "DBDateEdit2", "TabSheet1", 120, 56, 100, 21, "DATA_VENCIMENTO_ORIGINAL"},
    {&F::DBDateEdit3, "DBDateEdit3", "TabSheet1", 120, 80, 100, 21, "DATA_VENCIMENTO"},
    {&F::DBDateEdit4, "DBDateEdit4", "TabSheet1", 395, 56, 100, 21, "DATA_DESCONTO"},
    {&F::cxDBDateEdit1, "cxDBDateEdit1", "pnlFechamentoCambio", 120, 3, 90, 21,
     "DATA_FECHAMENTO_CAMBIO"},
};

// Descriptions stand after an edit and its search button, and their width stops them short of the
// next column. For the index, DBEdit4 ends at 160, b_indice covers 162 to 183, and DBText5 runs
// from 188 to 296, just before the column at 300. DBText28 and DBText32 share one box and one
// field; CriaComponentes hides the second.
constexpr Controle<TDBText> kTextos[] = {
    // Header.
    {&F::DBText1, "DBText1", "Panel1", 80, 10, 80, 17, "SEQUENCIAL_TITULO_PAGAR"},
    {&F::DBText2, "DBText2", "Panel1", 158, 32, 230, 17, "RAZAO_SOCIAL_EMPRESA"},
    {&F::DBText16, "DBText16", "Panel1", 158, 56, 230, 17, "RAZAO_SOCIAL_LOCAL"},
    {&F::DBText3, "DBText3", "Panel1", 158, 80, 230, 17, "DESCRICAO_ESPECIE_TITULO"},
    {&F::DBText4, "DBText4", "Panel1", 178, 104, 210, 17, "RAZAO_SOCIAL_FORNECEDOR"},
    {&F::DBText25, "DBText25", "Panel1", 80, 128, 150, 17, "CGC_FORNECEDOR"},
    // "Documento".
    {&F::DBText5, "DBText5", "TabSheet1", 188, 132, 108, 17, "DESCRICAO_INDICE"},
    {&F::DBText28, "DBText28", "TabSheet1", 120, 156, 150, 17, "COTACAO_DIA"},
    {&F::DBText32, "DBText32", "TabSheet1", 120, 156, 150, 17, "COTACAO_DIA"},
    {&F::DBText26, "DBText26", "TabSheet1", 395, 108, 80, 17, "ABATIMENTO"},
    {&F::DBText6, "DBText6", "TabSheet1", 462, 180, 134, 17, "NOME_BANCO"},
    {&F::DBText7, "DBText7", "TabSheet1", 395, 204, 100, 17, "VALOR_LIQUIDO"},
    {&F::DBText18, "DBText18", "gbUsuarios", 20, 33, 160, 13, "USUARIO_CRIACAO"},
    {&F::DBText19, "DBText19", "gbUsuarios", 20, 48, 160, 13, "DATA_CRIACAO"},
    {&F::DBText20, "DBText20", "gbUsuarios", 20, 93, 160, 13, "USUARIO_VISTO"},
    {&F::DBText21, "DBText21", "gbUsuarios", 20, 108, 160, 13, "DATA_VISTO"},
    {&F::DBText22, "DBText22", "gbUsuarios", 20, 153, 160, 13, "USUARIO_APROVACAO"},
    {&F::DBText23, "DBText23", "gbUsuarios", 20, 168, 160, 13, "DATA_APROVACAO"},
    {&F::DBText24, "DBText24", "gbUsuarios", 20, 213, 160, 13, "USUARIO_REDIRECIONAMENTO"},
    {&F::DBText29, "DBText29", "gbUsuarios", 20, 228, 160, 13, "DATA_HORA_REDIRECIONAMENTO"},
    // "Favorecido".
    {&F::dbtRazaoFavorecido, "dbtRazaoFavorecido", "tbFavorecido", 90, 32, 300, 17,
     "RAZAO_FAVORECIDO"},
    {&F::dbtBancoFav, "dbtBancoFav", "tbFavorecido", 90, 80, 300, 17, "BANCO_FAV"},
    {&F::dbtAgenciaFav, "dbtAgenciaFav", "tbFavorecido", 90, 104, 120, 17, "CODIGO_AGENCIA_FAV"},
    {&F::dbtContaFav, "dbtContaFav", "tbFavorecido", 90, 128, 120, 17, "CONTA_CORRENTE_FAV"},
    // "Modalidade Pagamento".
    {&F::DBText17, "DBText17", "Panel7", 100, 8, 100, 17, "VALOR_CARTEIRA"},
};

// Texts bound to the tab datasets rather than the record.
constexpr Controle<TDBText> kTextosConversao[] = {
    {&F::txt_Conversao, "txt_Conversao", "tbs_Conversao", 70, 8, 80, 17, "Conversão"},
    {&F::txt_Data, "txt_Data", "tbs_Conversao", 200, 8, 80, 17, "Data"},
    {&F::txt_Valor, "txt_Valor", "tbs_Conversao", 330, 8, 120, 17, "Valor"},
};

// Labels kept in members, unlike those of kRotulos, so that code can change them by pointer.
// Label32, Label44 and lbMoedaEstrangeira start with no caption.
constexpr Controle<TLabel> kLegendas[] = {
    {&F::Label32, "Label32", "Panel1", 565, 128, 60, 13, ""},
    {&F::lblDocumento, "lblDocumento", "Panel1", 565, 104, 55, 13, "Documento"},
    {&F::Label40, "Label40", "Panel1", 565, 56, 55, 13, "Contrato"},
    {&F::Label6, "Label6", "TabSheet1", 8, 36, 90, 13, "Emissão"},
    {&F::Label45, "Label45", "TabSheet1", 8, 156, 90, 13, "Cotação Dia"},
    {&F::lblCNPJ, "lblCNPJ", "tbFavorecido", 8, 56, 60, 13, "CNPJ"},
    {&F::Label36, "Label36", "Panel7", 8, 8, 80, 13, "Valor Carteira"},
    {&F::Label44, "Label44", "Panel12", 180, 8, 300, 13, ""},
    {&F::lbMoedaNacional, "lbMoedaNacional", "pMoedaNacional", 4, 4, 150, 13, "Moeda Nacional"},
    {&F::LbNacional, "LbNacional", "pMoedaNacional", 4, 24, 150, 13, "Liquidado"},
    {&F::lbMoedaEstrangeira, "lbMoedaEstrangeira", "pMoedaEstrangeira", 4, 4, 150, 13, ""},
    {&F::LbEstrangeira1, "LbEstrangeira1", "pMoedaEstrangeira", 4, 24, 150, 13, "Liquidado"},
    {&F::LbEstrangeira2, "LbEstrangeira2", "pMoedaEstrangeira", 4, 44, 150, 13, "Liquidado"},
};

// The buttons with an empty caption are the ones given an icon through SetButtonIcons, so a new
// captionless button needs an entry there as well. Search buttons usually stand 2 pixels after
// their edit: DBEdit20 ends at 80 + 50 = 130 and b_Empresa starts at 132. In the other captions
// "&" marks the access key.
constexpr Controle<TSpeedButton> kBotoes[] = {
    {&F::b_Empresa, "b_Empresa", "Panel1", 132, 28, 21, 21, ""},
    {&F::B_Local, "B_Local", "Panel1", 132, 52, 21, 21, ""},
    {&F::B_Especie, "B_Especie", "Panel1", 132, 76, 21, 21, ""},
    {&F::b_Fornecedor, "b_Fornecedor", "Panel1", 152, 100, 21, 21, ""},
    {&F::B_Contrato, "B_Contrato", "Panel1", 698, 52, 21, 21, ""},
    {&F::b_Matricula, "b_Matricula", "Panel1", 698, 99, 21, 21, ""},
    {&F::b_indice, "b_indice", "TabSheet1", 162, 128, 21, 21, ""},
    {&F::b_Banco, "b_Banco", "TabSheet1", 437, 176, 21, 21, ""},
    {&F::SpeedButton4, "SpeedButton4", "Panel12", 130, 4, 21, 21, ""},
    {&F::SpeedButton5, "SpeedButton5", "Panel12", 500, 4, 80, 21, ""},
    {&F::b_adiciona, "b_adiciona", "TabSheet2", 700, 40, 80, 25, "A&diciona"},
    {&F::b_modifica, "b_modifica", "TabSheet2", 700, 70, 80, 25, "M&odifica"},
    {&F::b_exclui, "b_exclui", "TabSheet2", 700, 100, 80, 25, "E&xclui"},
    {&F::btnFavorecido, "btnFavorecido", "tbFavorecido", 162, 8, 21, 21, ""},
    {&F::SpeedButton1, "SpeedButton1", "TabSheet4", 700, 40, 80, 25, "Ad&iciona"},
    {&F::SpeedButton2, "SpeedButton2", "TabSheet4", 700, 70, 80, 25, "&Modifica"},
    {&F::SpeedButton3, "SpeedButton3", "TabSheet4", 700, 100, 80, 25, "Excl&ui"},
    {&F::b_imprimir, "b_imprimir", "TabSheet3", 700, 8, 80, 25, "Im&prime"},
    {&F::b_add_ocorrencia, "b_add_ocorrencia", "TabSheet5", 700, 8, 80, 25, "Adiciona"},
    {&F::b_del_ocorrencia, "b_del_ocorrencia", "TabSheet5", 700, 38, 80, 25, "Exclui"},
    {&F::b_ocorrencia, "b_ocorrencia", "TabSheet5", 700, 68, 80, 25, "Ocorrência"},
    {&F::B_AdicionaAnexos, "B_AdicionaAnexos", "tabAnexos", 700, 8, 80, 25, "&Adiciona"},
    {&F::B_ModificaAnexos, "B_ModificaAnexos", "tabAnexos", 700, 38, 80, 25, "&Modifica"},
    {&F::B_ExcluiAnexos, "B_ExcluiAnexos", "tabAnexos", 700, 68, 80, 25, "&Exclui"},
    {&F::SpeedButton6, "SpeedButton6", "gbNotaEntrada", 700, 16, 80, 25, "&Vencimentos"},
    {&F::B_AnexosNotaEntrada, "B_AnexosNotaEntrada", "gbNotaEntrada", 700, 46, 80, 25, "Anexos"},
};

// A width of 690 leaves room for the tab's buttons, which start at 700; grids on tabs without
// buttons use the full width. DBGrid1 ends at 228, above Panel3 at 232. Each of these grids also
// has a row in kFontesGrades, without which it would have no data source from here.
constexpr Controle<TDBGrid> kGrades[] = {
    {&F::DBGrid2, "DBGrid2", "TabSheet2", 0, 32, 690, 250, ""},
    {&F::DBGrid3, "DBGrid3", "TabSheet4", 0, 32, 690, 250, ""},
    {&F::DBGrid1, "DBGrid1", "TabSheet3", 0, 0, 690, 228, ""},
    {&F::DBGrid4, "DBGrid4", "TabSheet5", 0, 0, 690, 280, ""},
    {&F::DBGrid6, "DBGrid6", "TabSheet7", 0, 0, 790, 360, ""},
    {&F::dbg_Origem, "dbg_Origem", "gbOrigem", 8, 16, 774, 140, ""},
    {&F::dbg_Destino, "dbg_Destino", "gbDestino", 8, 16, 774, 140, ""},
    {&F::DBGrid7, "DBGrid7", "tabTitulosAdiantamento", 0, 0, 790, 330, ""},
    {&F::dbgHistoricoCancelamento, "dbgHistoricoCancelamento", "tbHistoricoCancelamentoBaixa", 0, 0,
     790, 360, ""},
};

// These have no row in kFontesGrades: their data source is set on table views, which
// CriaComponentes creates after the grids.
constexpr Controle<TcxGrid> kGradesCx[] = {
    {&F::cxGridAnexos, "cxGridAnexos", "tabAnexos", 0, 0, 690, 280, ""},
    {&F::cxGridNotaEntrada, "cxGridNotaEntrada", "gbNotaEntrada", 8, 16, 680, 108, ""},
    {&F::cxGridTipoBaixa, "cxGridTipoBaixa", "gbTipoBaixa", 8, 16, 774, 150, ""},
};

// A dataset of the form and its data source (none for an empty name).
struct Consulta {
  // The form's pointer to the dataset. The object itself lives in Dados.
  TQuery* F::*consulta;
  const char* nome;
  // Null for a dataset that no control shows through a source. CriaComponentes tests this pointer,
  // not nomeFonte, to decide whether to connect one.
  TDataSource* F::*fonte;
  const char* nomeFonte;
};

// The row number is also the index into Dados: row 0, Q_Custo_Titulo_Pagar, uses consultas[0] and
// fontes[0]. The arrays take their size from this table, so adding a row makes room for its
// dataset without another change.
constexpr Consulta kConsultas[] = {
    {&F::Q_Custo_Titulo_Pagar, "Q_Custo_Titulo_Pagar", &F::DS_Custo_Titulo_Pagar,
     "DS_Custo_Titulo_Pagar"},
    {&F::Q_Total_Custo, "Q_Total_Custo", &F::DS_Total_Custo, "DS_Total_Custo"},
    {&F::Q_Aux, "Q_Aux", nullptr, ""},
    {&F::Q_Titulo_Modalidade, "Q_Titulo_Modalidade", &F::DS_Titulo_Modalidade,
     "DS_Titulo_Modalidade"},
    {&F::Q_Total_Modalidade, "Q_Total_Modalidade", nullptr, ""},
    {&F::Q_Baixa, "Q_Baixa", &F::DSQ_Baixa, "DSQ_Baixa"},
    {&F::Q_Resumo, "Q_Resumo", &F::DS_Resumo, "DS_Resumo"},
    {&F::Q_ConfigZumar, "Q_ConfigZumar", nullptr, ""},
    {&F::Q_HistoricoOcorrencia, "Q_HistoricoOcorrencia", &F::DS_HistoricoOcorrencia,
     "DS_HistoricoOcorrencia"},
    {&F::Q_TituloPagarAnexos, "Q_TituloPagarAnexos", &F::DS_TituloPagarAnexos,
     "DS_TituloPagarAnexos"},
    {&F::Q_NotaEntrada, "Q_NotaEntrada", &F::DS_NotaEntrada, "DS_NotaEntrada"},
    {&F::Q_Total, "Q_Total", &F::Ds_Total, "Ds_Total"},
    {&F::Q_TipoBaixa, "Q_TipoBaixa", &F::DS_TipoBaixa, "DS_TipoBaixa"},
    {&F::Q_HistoricoCancelamentoPagFor, "Q_HistoricoCancelamentoPagFor",
     &F::DTS_HistoricoCancelamentoPagFor, "DTS_HistoricoCancelamentoPagFor"},
    {&F::Q_Conversao, "Q_Conversao", &F::ds_Conversao, "ds_Conversao"},
    {&F::Q_ConversaoOrigem, "Q_ConversaoOrigem", &F::ds_ConversaoOrigem, "ds_ConversaoOrigem"},
    {&F::Q_ConversaoDestino, "Q_ConversaoDestino", &F::ds_ConversaoDestino, "ds_ConversaoDestino"},
    {&F::Q_TitulosAdiantamento, "Q_TitulosAdiantamento", &F::DS_TitulosAdiantamento,
     "DS_TitulosAdiantamento"},
    {&F::Q_HistoricoCancelamento, "Q_HistoricoCancelamento", &F::dsHistoricoCancelamento,
     "dsHistoricoCancelamento"},
    {&F::Q_Cotacao, "Q_Cotacao", &F::DS_Cotacao, "DS_Cotacao"},
    {&F::Q_ValorAtualizado, "Q_ValorAtualizado", nullptr, ""},
};

// The cached-update objects and the dataset each one writes.
struct Atualizacao {
  // Receives the address of the update object at the same index in Dados.
  TUpdateSQL* F::*objeto;
  // Must be a dataset that also appears in kConsultas, because its pointer is followed as soon as
  // that table has been processed.
  TQuery* F::*consulta;
};
// Only these four datasets are switched to cached updates here. Adding a row both attaches an
// update object and changes how the dataset writes, so the code that saves it has to expect cached
// changes.
constexpr Atualizacao kAtualizacoes[] = {
    {&F::Upd_Custo_Titulo_Pagar, &F::Q_Custo_Titulo_Pagar},
    {&F::Upd_Titulo_Modalidade, &F::Q_Titulo_Modalidade},
    {&F::Upd_HistoricoOcorrencia, &F::Q_HistoricoOcorrencia},
    {&F::UPD_TituloPagarAnexos, &F::Q_TituloPagarAnexos},
};

// Grids and the data source each shows.
template <class G>
struct Grade {
  // Both pointers are followed when the table is applied, so it comes after the datasets and the
  // grids have been created.
  G* F::*grade;
  TDataSource* F::*fonte;
};
// The order here has no effect; each row stands alone. The grids of the "Conversão" tab show
// origin and destination through separate sources, and the tab's three texts share the
// destination's.
constexpr Grade<TDBGrid> kFontesGrades[] = {
    {&F::DBGrid2, &F::DS_Custo_Titulo_Pagar},
    {&F::DBGrid3, &F::DS_Titulo_Modalidade},
    {&F::DBGrid1, &F::DSQ_Baixa},
    {&F::DBGrid4, &F::DS_HistoricoOcorrencia},
    {&F::DBGrid6, &F::DTS_HistoricoCancelamentoPagFor},
    {&F::dbg_Origem, &F::ds_ConversaoOrigem},
    {&F::dbg_Destino, &F::ds_ConversaoDestino},
    {&F::DBGrid7, &F::DS_TitulosAdiantamento},
    {&F::dbgHistoricoCancelamento, &F::dsHistoricoCancelamento},
};

// The pop-up menus of the tabs and their items: menu, item member, name,
// caption, the control the menu belongs to.
struct Item {
  // Null marks an empty slot, which CriaComponentes skips. That is what an item written as {}
  // becomes.
  TMenuItem* F::*item;
  const char* nome;
  const char* texto;
};
// A menu and up to three items, in the order they appear. The table says nothing of the control it
// opens on: that link is made at the end of the menu loop's work, by SetPopupMenu.
struct Popup {
  TPopupMenu* F::*menu;
  const char* nome;
  // A fixed size keeps the table constexpr. A menu needing a fourth item requires a larger array
  // here.
  Item itens[3];
};
// PopupMenu7 is created with no items, so it exists for cxGridAnexos but shows nothing from this
// table. PopupMenu2, which DBGrid2 uses, isn't created here.
constexpr Popup kMenus[] = {
    {&F::PopupMenu3,
     "PopupMenu3",
     {{&F::MenuItem1, "MenuItem1", "Ad&iciona"},
      {&F::MenuItem2, "MenuItem2", "&Modifica"},
      {&F::MenuItem3, "MenuItem3", "Excl&ui"}}},
    {&F::PopupMenu4,
     "PopupMenu4",
     {{&F::Adiciona2, "Adiciona2", "Adiciona"}, {&F::Exclui2, "Exclui2", "Exclui"}, {}}},
    {&F::PopupMenu5, "PopupMenu5", {{&F::MenuItem6, "MenuItem6", "Imprime"}, {}, {}}},
    {&F::PopupMenu6, "PopupMenu6", {{&F::Vencimentos1, "Vencimentos1", "&Vencimentos"}, {}, {}}},
    {&F::PopupMenu7, "PopupMenu7", {{}, {}, {}}},
};

}  // namespace

// Holds the datasets, sources and update objects by value, while the form's members are plain
// pointers into these arrays. The arrays never grow or move, so those pointers stay valid as long
// as dados_ does; a container that reallocates would leave them dangling. Members are destroyed in
// reverse order, so the update objects and the sources go before the datasets they are linked to.
struct TF_Titulo_Pagar_Detalhe::Dados {
  std::array<TQuery, std::size(kConsultas)> consultas;
  std::array<TDataSource, std::size(kConsultas)> fontes;
  std::array<TUpdateSQL, std::size(kAtualizacoes)> atualizacoes;
};

// The base is built first, as its tool bar and buttons are used here, then Dados, whose arrays
// CriaComponentes fills the members from. The calls in the body depend on that order too.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* AOwner)
    : TF_DetailGrid2(AOwner), dados_(std::make_unique<Dados>()) {
  SetName("F_Titulo_Pagar_Detalhe");
  SetCaption("Título Pagar Detalhe");
  // Wide enough for the history's summary: its national column alone is 608
  // pixels wide from 185.
  SetBounds(0, 0, 810, 600);
  // Must be the first of these calls: it sets the member pointers that the rest rely on.
  CriaComponentes();
  // Copies control pointers into local tables, so a control created after this call would not get
  // its handler from it.
  LigaEventos();
  CriaModalidades();
  LigaCustos();
  LigaHistorico();
  CriaOcorrencias();
  CriaAnexos();
  // Needs DBEdit15 to exist already; set before CriaComponentes it would not hold the control.
  FirstTabField = DBEdit15;
}

// Defaulted here and not in the class because dados_ is a std::unique_ptr<Dados>, and deleting it
// needs the full definition of Dados, which only this source has.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

// Works from the inside out: datasets and update objects, then containers, then the controls
// placed in them, and last the links between controls, menus and sources. A control looks up its
// container by name and bindings follow member pointers, so moving a step up can leave it with
// nothing to find.
void TF_Titulo_Pagar_Detalhe::CriaComponentes() {
  F& f = *this;
  // One index runs through the table and both arrays of Dados. A dataset without a source leaves
  // its slot in fontes unconnected, which keeps the indexes aligned.
  for (std::size_t i = 0; i < std::size(kConsultas); ++i) {
    const Consulta& c = kConsultas[i];
    TQuery& q = dados_->consultas[i];
    q.DatabaseName = kDataBase;
    q.Name = c.nome;
    // From here on the rest of the class reaches the dataset through its member, and so do the
    // loops below.
    f.*c.consulta = &q;
    if (c.fonte != nullptr) {
      dados_->fontes[i].SetDataSet(&q);
      f.*c.fonte = &dados_->fontes[i];
    }
  }
  // A second pass, because it follows the dataset members that the first loop has just set.
  for (std::size_t i = 0; i < std::size(kAtualizacoes); ++i) {
    f.*kAtualizacoes[i].objeto = &dados_->atualizacoes[i];
    (f.*kAtualizacoes[i].consulta)->UpdateObject = &dados_->atualizacoes[i];
    (f.*kAtualizacoes[i].consulta)->CachedUpdates = true;
  }

  CriaTodos(f, kPaineis);
  // The header stands between the tool bar and the tabs.
  Panel1->SetAlign(alTop);
  // Built singly because it needs both a caption and a field, and CriaTodos would set only one of
  // them. Cria ignores the "ORIGEM" in the row, so the field is set by the call below. Its box
  // runs from 400 to 555, between the header's texts, which end at 388, and the labels at 565.
  RG_Origem = Cria(
      f, Controle<TDBRadioGroup>{&F::RG_Origem, "RG_Origem", "Panel1", 400, 4, 155, 142, "ORIGEM"});
  RG_Origem->SetCaption("Origem");
  RG_Origem->SetDataField("ORIGEM");

  // Created after Panel1 has been aligned to the top. With alClient it fills whatever area the
  // aligned controls leave, so the bounds given here are only a starting size.
  PageControl1 =
      Cria(f, Controle<TPageControl>{&F::PageControl1, "PageControl1", "", 0, 187, 810, 373, ""});
  PageControl1->SetAlign(alClient);
  // Tabs don't go through Cria: they are attached with SetPageControl instead of a parent and
  // bounds. They are attached in table order, which gives the order on screen.
  for (const Controle<TTabSheet>& c : kAbas) {
    TTabSheet* aba = Create<TTabSheet>(this);
    // The name is what later tables use as container, so renaming a tab here without changing
    // those rows breaks their lookup.
    aba->SetName(c.nome);
    aba->SetPageControl(PageControl1);
    aba->SetCaption(c.texto);
    f.*c.membro = aba;
  }
  // Needs the tabs above, and comes before the groups, edits and texts that sit on these panels.
  CriaTodos(f, kPaineisAbas);
  CriaTodos(f, kGrupos);
  // Placed at 282, below gbUsuarios, which ends at 270, and pnlFechamentoCambio, which ends at
  // 276.
  pgcObservacao = Cria(f, Controle<TPageControl>{&F::pgcObservacao, "pgcObservacao", "TabSheet1", 0,
                                                 282, 790, 100, ""});
  for (const Controle<TTabSheet>& c : kAbasObservacao) {
    TTabSheet* aba = Create<TTabSheet>(this);
    aba->SetName(c.nome);
    aba->SetPageControl(pgcObservacao);
    aba->SetCaption(c.texto);
    f.*c.membro = aba;
  }
  // The memos are made through Cria, so their field has to be set by hand; their empty texto has
  // no effect.
  edmObservacao = Cria(
      f, Controle<TDBMemo>{&F::edmObservacao, "edmObservacao", "tbsObservacao", 0, 0, 780, 70, ""});
  edmObservacao->SetDataField("OBSERVACAO");
  // Up to 1024 characters, against 40 for the electronic payment note below. Each limit belongs to
  // its own field, so the two must not be swapped.
  edmObservacao->SetMaxLength(1024);
  edmObservacaoPagEletronico =
      Cria(f, Controle<TDBMemo>{&F::edmObservacaoPagEletronico, "edmObservacaoPagEletronico",
                                "tbsObservacaoPagEletronico", 0, 0, 780, 70, ""});
  edmObservacaoPagEletronico->SetDataField("OBSERVACAO_PAGFOR");
  edmObservacaoPagEletronico->SetMaxLength(40);

  CriaTodos(f, kEdits);
  // The favoured party's CNPJ is its register's, shown beside its name: the
  // title keeps the party's code, so a CNPJ typed here would be dropped.
  dbtCGCFavorecido->SetReadOnly(true);
  CriaTodos(f, kDatas);
  CriaTodos(f, kTextos);
  CriaTodos(f, kTextosConversao);
  // This is why these texts have a table of their own: LigaLista walks kTextos and would point
  // them at the title instead of the destination row.
  for (const Controle<TDBText>& c : kTextosConversao)
    (f.*c.membro)->SetDataSource(ds_ConversaoDestino);
  CriaTodos(f, kLegendas);
  // Runs once every container named in kRotulos exists, from Panel1 down to pnlFechamentoCambio
  // and gbUsuarios. The zero size is replaced through AutoSize, so a longer caption needs no new
  // width, but it may run into the control beside it.
  for (const Rotulo& r : kRotulos) {
    TLabel* rotulo = Create<TLabel>(this);
    rotulo->SetName(r.nome);
    rotulo->SetParent(f.Find<TWinControl>(r.pai));
    rotulo->SetBounds(r.left, r.top, 0, 0);
    rotulo->SetAutoSize(true);
    rotulo->SetCaption(r.texto);
  }
  // The day's rate shows once, beside its label.
  DBText32->SetVisible(false);
  CriaTodos(f, kBotoes);
  // Finds the buttons by name, so it comes after kBotoes and the spelling, capitals included, must
  // match that table: b_Empresa but B_Local.
  SetButtonIcons(f, {{"b_Empresa", "edit-find"},
                     {"B_Local", "edit-find"},
                     {"B_Especie", "edit-find"},
                     {"b_Fornecedor", "edit-find"},
                     {"B_Contrato", "edit-find"},
                     {"b_Matricula", "edit-find"},
                     {"b_indice", "edit-find"},
                     {"b_Banco", "edit-find"},
                     {"SpeedButton4", "edit-find"},
                     {"SpeedButton5", "dialog-ok-apply"},
                     {"btnFavorecido", "edit-find"}});
  CriaTodos(f, kGrades);
  // Both sides are already set: the sources by the first loop, the grids by the line above.
  for (const Grade<TDBGrid>& g : kFontesGrades) (f.*g.grade)->SetDataSource(f.*g.fonte);
  CriaTodos(f, kGradesCx);
  cxGridAnexosDBTV = Create<TcxGridDBTableView>(this);
  cxGridAnexosDBTV->SetName("cxGridAnexosDBTV");
  cxGridAnexosDBTV->DBDataController().SetDataSource(DS_TituloPagarAnexos);
  // The numbers don't follow the order on the tab: cxGridDBTableView2 shows Q_NotaEntrada and
  // cxGridDBTableView1 shows Q_TipoBaixa.
  cxGridDBTableView2 = Create<TcxGridDBTableView>(this);
  cxGridDBTableView2->SetName("cxGridDBTableView2");
  cxGridDBTableView2->DBDataController().SetDataSource(DS_NotaEntrada);
  cxGridDBTableView1 = Create<TcxGridDBTableView>(this);
  cxGridDBTableView1->SetName("cxGridDBTableView1");
  cxGridDBTableView1->DBDataController().SetDataSource(DS_TipoBaixa);

  // Stands just after the discount's edit, AdrockDBCalcEdit4, which ends at 395 + 80 = 475. Its
  // field is set below, since Cria doesn't do it, and its source comes from LigaLista.
  DBComboBox1 = Cria(
      f, Controle<TDBComboBox>{&F::DBComboBox1, "DBComboBox1", "TabSheet1", 478, 32, 40, 21, ""});
  DBComboBox1->SetDataField("DESC_TIPO_DESCONTO");
  DBComboBox1->Items().Add("%");
  DBComboBox1->Items().Add("$");
  // A plain edit with no field, so what is typed in it isn't written to the title by a binding.
  // LigaEventos gives it its exit and its F3.
  Edit2 = Cria(f, Controle<TEdit>{&F::Edit2, "Edit2", "Panel12", 60, 4, 60, 21, ""});

  // Each menu is stored in its member before its items are added; the SetPopupMenu calls below
  // need all of them.
  for (const Popup& m : kMenus) {
    TPopupMenu* menu = Create<TPopupMenu>(this);
    menu->SetName(m.nome);
    f.*m.menu = menu;
    for (const Item& i : m.itens) {
      // Unused slots of the three are passed over; without this a null member pointer would be
      // written through.
      if (i.item == nullptr) continue;
      TMenuItem* item = Create<TMenuItem>(this);
      item->SetName(i.nome);
      item->SetCaption(i.texto);
      menu->Items()->Add(item);
      f.*i.item = item;
    }
  }
  // Attached only now, as both the grids and the menus must exist. The same menu opens anywhere on
  // the control, so PopupMenu6 serves the whole of gbNotaEntrada.
  DBGrid3->SetPopupMenu(PopupMenu3);
  DBGrid4->SetPopupMenu(PopupMenu4);
  DBGrid1->SetPopupMenu(PopupMenu5);
  gbNotaEntrada->SetPopupMenu(PopupMenu6);
  cxGridAnexos->SetPopupMenu(PopupMenu7);
  DBGrid2->SetPopupMenu(PopupMenu2);

  RB_Relatorio = Create<report::Report>(this);
  RB_Relatorio->SetName("RB_Relatorio");

  // After the base's buttons: a divider, then the installments.
  CriaDivisor(this, ToolBar1, "ToolButton1");
  // CriaDivisor is given only a name, and the divider is fetched back through it to fill the
  // member.
  ToolButton1 = Find<TToolButton>("ToolButton1");
  // The right edge of B_Sair, so the divider comes directly after it; b_parcela is created after
  // the divider has been moved.
  ToolButton1->SetLeft(B_Sair->Left() + B_Sair->Width());
  b_parcela =
      CriaBotao(this, ToolBar1, "b_parcela", "G&erar Parcelas", "Gera as parcelas do Título");
}

// The exits of the header and value edits, each on its control.
void TF_Titulo_Pagar_Detalhe::LigaEventos() {
  using Saida = void (F::*)(TObject*);
  // Two handlers serve two controls each: DBEdit7Exit also runs for DBEdit3, and DBEdit8Exit also
  // for DBDateEdit4. A change to either must suit both. An edit absent from this list and from the
  // lines further down, such as DBEdit14, gets no exit handler here.
  const std::pair<TWinControl*, Saida> saidas[] = {
      {DBEdit1, &F::DBEdit1Exit},
      {DBEdit15, &F::DBEdit15Exit},
      {DBEdit4, &F::DBEdit4Exit},
      {DBEdit7, &F::DBEdit7Exit},
      {DBEdit3, &F::DBEdit7Exit},
      {dbMultaPerc, &F::dbMultaPercExit},
      {DBEdit8, &F::DBEdit8Exit},
      {DBDateEdit4, &F::DBEdit8Exit},
      {dbMoraPerc, &F::dbMoraPercExit},
      {DBEdit9, &F::DBEdit9Exit},
      {DBEdit12, &F::DBEdit12Exit},
      {DBEdit16, &F::DBEdit16Exit},
      {AdrockDBCalcEdit4, &F::AdrockDBCalcEdit4Exit},
      {DBComboBox1, &F::DBComboBox1Exit},
      {dbEdtTaxaBoleto, &F::dbEdtTaxaBoletoExit},
      {DBDateEdit2, &F::DBDateEdit2Exit},
      {DBDateEdit3, &F::DBDateEdit3Exit},
      {DBEdit20, &F::DBEdit20Exit},
      {DBEdit13, &F::DBEdit13Exit},
      {DBEdit2, &F::DBEdit2Exit},
      {DBEdit10, &F::DBEdit10Exit},
      {edtFavorecido, &F::edtFavorecidoExit},
  };
  // The method pointer is copied into the lambda, because the table is local and gone once this
  // method returns. The form is captured as this, so the handlers hold only while the form exists.
  for (const auto& [controle, saida] : saidas)
    controle->OnExit = [this, saida = saida](TObject* s) { (this->*saida)(s); };

  // The search buttons, and F3 on their edits.
  using Clique = void (F::*)(TObject*);
  // Typed as TControl because it mixes speed buttons with RG_Origem and a tool button.
  const std::pair<TControl*, Clique> cliques[] = {
      {b_Empresa, &F::b_EmpresaClick},
      {B_Local, &F::B_LocalClick},
      {B_Especie, &F::B_EspecieClick},
      {b_Fornecedor, &F::b_FornecedorClick},
      {b_Banco, &F::b_BancoClick},
      {b_indice, &F::b_indiceClick},
      {btnFavorecido, &F::btnFavorecidoClick},
      {RG_Origem, &F::RG_OrigemClick},
      {B_Contrato, &F::B_ContratoClick},
      {b_Matricula, &F::b_MatriculaClick},
      {SpeedButton4, &F::SpeedButton4Click},
      {SpeedButton5, &F::SpeedButton5Click},
      {b_parcela, &F::b_parcelaClick},
  };
  for (const auto& [botao, clique] : cliques)
    botao->OnClick = [this, clique = clique](TObject* s) { (this->*clique)(s); };
  // One handler for seven edits, which gets the edit in question as its first argument. The other
  // edits with a key handler, DBEdit18, dbdtDocumento and Edit2, have their own below.
  for (TDBEdit* edit : {DBEdit20, DBEdit13, DBEdit15, DBEdit2, DBEdit4, DBEdit10, edtFavorecido})
    edit->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { EditKeyDown(s, k, sh); };

  // The screen's own life in place of the base's.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  // The action is passed by reference, so FormClose can change what closing the form does.
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  // B_Grava and B_Novo are not created by this class's tables; assigning OnClick replaces whatever
  // handler they had.
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  // Menu items have a list of their own because cliques holds TControl pointers.
  const std::pair<TMenuItem*, Clique> itens[] = {
      {Adiciona2, &F::Adiciona2Click},
      {Exclui2, &F::Exclui2Click},
  };
  for (const auto& [item, clique] : itens)
    item->OnClick = [this, clique = clique](TObject* s) { (this->*clique)(s); };
  DBEdit18->OnExit = [this](TObject* s) { DBEdit18Exit(s); };
  // The character goes by reference, like the key in the OnKeyDown handlers, so the method can
  // alter it before the edit acts on it.
  DBEdit18->OnKeyPress = [this](TObject* s, TChar& k) { DBEdit18KeyPress(s, k); };
  DBEdit18->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { DBEdit18KeyDown(s, k, sh); };
  dbdtDocumento->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    dbdtDocumentoKeyDown(s, k, sh);
  };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  // F3 presses the search button instead of calling SpeedButton4Click directly, so the key and the
  // mouse take the same path. Other keys pass through untouched.
  Edit2->OnKeyDown = [this](TObject*, TKey& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton4->Click();
  };
  // Assigned after the pages have been added, so building the tabs can't trigger
  // PageControl1Change.
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  // RG_Origem reports entering, leaving and changing here, besides the click set in cliques, so
  // one choice by the user may run more than one of these methods.
  RG_Origem->OnEnter = [this](TObject* s) { RG_OrigemEnter(s); };
  RG_Origem->OnExit = [this](TObject* s) { RG_OrigemExit(s); };
  RG_Origem->OnChange = [this](TObject* s) { RG_OrigemChange(s); };
}

// Points the record's controls at the list's data source; their field names were set at creation.
// It must run after the constructor, whose work creates the controls, and until then they have no
// source from this code. The address of Titulo is handed to the controls, so the source has to
// outlive their use of it. The tab grids and kTextosConversao are left out on purpose of this
// binding, as they show the form's own datasets.
void TF_Titulo_Pagar_Detalhe::LigaLista(TDataSource& Titulo) {
  F& f = *this;
  // Goes through the same tables that created the controls, so a row added there is bound without
  // touching this method.
  for (const Controle<TDBEdit>& c : kEdits) (f.*c.membro)->SetDataSource(&Titulo);
  for (const Controle<TDBDateEdit>& c : kDatas) (f.*c.membro)->SetDataSource(&Titulo);
  for (const Controle<TDBText>& c : kTextos) (f.*c.membro)->SetDataSource(&Titulo);
  // Controls made outside the three tables need a line each. A new data-aware control created
  // singly in CriaComponentes must be added here, or it will have a field but no source.
  RG_Origem->SetDataSource(&Titulo);
  // In none of the tables above, so it must have been created by the time this method is called.
  DBTextValorTitulo->SetDataSource(&Titulo);
  DBComboBox1->SetDataSource(&Titulo);
  edmObservacao->SetDataSource(&Titulo);
  edmObservacaoPagEletronico->SetDataSource(&Titulo);
}

}  // namespace zumar
