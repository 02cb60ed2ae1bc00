// The grids of the payable detail's history tabs: which field each column
// shows, under which title and how wide; the entry-note and settled-title
// views with centred headings and footer sums; the light-yellow heading
// over who cancelled an electronic payment and when.

#include <span>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// Who cancelled an electronic payment, and when, stand out in light yellow.
constexpr TColor kAmareloClaro = TColor(0xC0FFFF);

struct Coluna {
  const char* campo;
  const char* titulo;
  int largura;
  TAlignment alinhamento = taLeftJustify;
};
constexpr TAlignment kDireita = taRightJustify;
constexpr TAlignment kCentro = taCenter;

constexpr Coluna kHistorico[] = {
    {"CONCILIADO", "Conc.", 34, kCentro},
    {"DATA", "Data", 72, kCentro},
    {"CODIGO_TIPO_BAIXA", "Tipo", 34},
    {"CIFRA", "Moeda", 42},
    {"VALOR_BRUTO", "Bruto", 82, kDireita},
    {"ACRESCIMOS", "Acréscimos", 76, kDireita},
    {"DESCONTOS", "Descontos", 76, kDireita},
    {"VALOR_LIQUIDO", "Líquido", 82, kDireita},
    {"VALOR_COTACAO", "Cotação", 66, kDireita},
    {"CODIGO_BANCO", "Banco", 42, kDireita},
    {"CODIGO_AGENCIA", "Agência", 52},
    {"NUMERO_CONTA", "Conta", 66},
    {"SITUACAO", "Situação", 130},
    {"DOCUMENTO", "Documento", 130},
    {"OBSERVACAO", "Observações", 160},
    {"USUARIO", "Usuário", 70},
    {"DATA_CRIACAO", "Data Criação", 124},
};

constexpr Coluna kCancelamentoPagFor[] = {
    {"sequencial_pagamento", "Chave", 50, kDireita},
    {"numero_pagamento", "Número Pagamento", 124, kDireita},
    {"data_pagamento", "Data Pagamento", 100, kCentro},
    {"modalidade_pagamento", "Modalidade", 70},
    {"retorno", "Retorno", 80},
    {"data_baixa", "Data Baixa", 90, kCentro},
    {"usuario_cancelamento", "Usuário", 100},
    {"data_cancelamento", "Data", 130, kCentro},
};
// "Usuário" and "Data", under "Cancelamento".
constexpr int kPrimeiraCancelamento = 6;

constexpr Coluna kCancelamentoBaixa[] = {
    {"data_criacao", "Cancelamento", 130, kCentro},
    {"usuario", "Usuário", 110},
    {"data", "Baixa", 90, kCentro},
    {"valor", "Valor", 110, kDireita},
};

constexpr Coluna kConversao[] = {
    {"Local", "Local", 44, kDireita},          {"Empresa", "Empresa", 56, kDireita},
    {"Chave", "Chave", 60, kDireita},          {"Esp", "Esp", 44},
    {"Número Título", "Número Título", 130},   {"Emissão", "Emissão", 82, kCentro},
    {"Vencimento", "Vencimento", 82, kCentro}, {"Valor", "Valor", 110, kDireita},
};

constexpr Coluna kTitulosAdiantamento[] = {
    {"sequencial_titulo_pagar", "Chave", 60, kDireita},
    {"numero_titulo", "Número Título", 130},
    {"valor", "Valor Título", 110, kDireita},
    {"data_baixa", "Data Baixa", 90, kCentro},
    {"razao_social", "Fornecedor", 250},
    {"valor_pago", "Valor Pago", 110, kDireita},
};

constexpr Coluna kNotasEntrada[] = {
    {"NOTA_ENTRADA", "Nota Entrada", 82},
    {"ESPECIE", "Espécie", 50},
    {"SERIE", "Série", 40},
    {"DATA_ENTRADA", "Data Entrada", 84},
    {"DATA_EMISSAO", "Data Emissão", 84},
    {"DESC_CATEGORIA", "Categoria", 120},
    {"VALOR_TOTAL", "Valor Total", 80},
    {"VALOR_PAGO", "Valor Pago", 80},
    {"ADIANTAMENTO", "Valor Adiantamento", 110},
    {"ORDEM_COMPRA", "Ordem Compra", 110},
};

constexpr Coluna kTipoBaixa[] = {
    {"SEQUENCIAL_TITULO_PAGAR", "Chave", 70}, {"NUMERO_TITULO", "Número", 130},
    {"RAZAO_SOCIAL", "Fornecedor", 300},      {"DATA_BAIXA", "Data Baixa", 90},
    {"VALOR_PAGO", "Valor Pago", 110},
};

// The sums under the views, in the formats the queries' amounts have.
constexpr const char* kSomaRodape = ",0.00;,0.00;,0.00";

// The grid shows these columns only, read-only; the titles centred when asked.
void Colunas(TDBGrid& grade, std::span<const Coluna> colunas, bool titulosCentrados) {
  grade.ClearColumns();
  for (const Coluna& c : colunas) {
    TColumn* coluna = grade.AddColumn(c.campo);
    coluna->Title.Caption = c.titulo;
    coluna->Width = c.largura;
    coluna->Alignment = c.alinhamento;
    if (titulosCentrados) coluna->Title.Alignment = taCenter;
  }
  grade.SetReadOnly(true);
}

// A read-only view of these columns, headings centred, with the sum of
// `soma` in its footer.
void Colunas(TcxGridDBTableView& visao, std::span<const Coluna> colunas, const char* soma) {
  visao.OptionsData = {false, false, false};
  visao.OptionsView.GroupByBox = false;
  visao.OptionsView.Footer = true;
  for (const Coluna& c : colunas) {
    TcxGridColumn* coluna = visao.CreateColumn();
    coluna->SetName(visao.Name() + c.campo);
    coluna->FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->Width = c.largura;
    coluna->HeaderAlignment = taCenter;
    coluna->Editing = false;
    coluna->Properties.ReadOnly = true;
  }
  visao.DataController().FooterSummaryItems().push_back(
      {visao.ColumnByFieldName(soma), skSum, kSomaRodape});
}

}  // namespace

void Detalhe::MontaGradesHistorico() {
  Colunas(*DBGrid1, kHistorico, false);
  Colunas(*DBGrid6, kCancelamentoPagFor, false);
  for (int i = kPrimeiraCancelamento; i < DBGrid6->ColumnCount(); ++i) {
    TColumn* coluna = DBGrid6->Columns(i);
    coluna->Title.Color = kAmareloClaro;
    coluna->Color = kAmareloClaro;
  }
  DBGrid6->AddHeading({"Cancelamento", kPrimeiraCancelamento,
                       DBGrid6->ColumnCount() - kPrimeiraCancelamento, kAmareloClaro});
  Colunas(*dbgHistoricoCancelamento, kCancelamentoBaixa, false);
  Colunas(*dbg_Origem, kConversao, true);
  Colunas(*dbg_Destino, kConversao, true);
  Colunas(*DBGrid7, kTitulosAdiantamento, false);

  Colunas(*cxGridDBTableView2, kNotasEntrada, "VALOR_PAGO");
  cxGridNotaEntrada->AddLevel(cxGridDBTableView2);
  cxGridNotaEntrada->SetPopupMenu(PopupMenu6);
  Colunas(*cxGridDBTableView1, kTipoBaixa, "VALOR_PAGO");
  cxGridTipoBaixa->AddLevel(cxGridDBTableView1);
  // A double click on a note or a settled title opens the attachment list.
  for (TcxGridDBTableView* visao : {cxGridDBTableView2, cxGridDBTableView1})
    visao->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
}

}  // namespace zumar
