#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <memory>

#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Grids.h"

namespace zumar {

namespace {

// The titles that name the note and have no due-date row, and the titles the
// note's due-date rows name: every row kept.
constexpr const char* kVencimentos =
    "SELECT /* PRG #7927 */ DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos',\n"
    "              'A', 'Adiantamentos', 'D', 'Outras Despesas', 'P', 'Previsões',\n"
    "              'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento', NULL) ORIGEM,\n"
    "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO,\n"
    "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,\n"
    "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,\n"
    "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_MAT.NOTA_ENTRADA N, ZUMAR_FIN.ESPECIE_TITULO E\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
    "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos',\n"
    "              'A', 'Adiantamentos', 'D', 'Outras Despesas', 'P', 'Previsões',\n"
    "              'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento', NULL) ORIGEM,\n"
    "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO,\n"
    "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,\n"
    "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,\n"
    "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO\n"
    "  FROM ZUMAR_MAT.VENCIMENTOS_NOTA V, ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.ESPECIE_TITULO E\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    " ORDER BY 6, 7";

struct Coluna {
  const char* campo;
  const char* titulo;
};
constexpr Coluna kColunas[] = {
    {"ORIGEM", "Origem"},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
    {"CODIGO_ESPECIE", "Espécie"},
    {"NUMERO_TITULO", "Número Título"},
    {"DATA_EMISSAO", "Emissão"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"VALOR", "Valor"},
    {"VALOR_ABERTO", "Aberto"},
    {"VALOR_LIQUIDADO", "Liquidado"},
};

}  // namespace

struct TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Dados {
  TQuery consulta{"Data_Base"};
  TDataSource fonte;
};

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(
    TComponent* AOwner)
    : TF_Single_Form5(AOwner), dados_(std::make_unique<Dados>()) {
  SetName("F_Titulo_Pagar_Vencimentos_Notas_Entrada");
  SetCaption("Vencimentos da Nota de Entrada");
  SetBounds(0, 0, 760, 360);
  Q_VencimentosNotaEntrada = &dados_->consulta;
  Q_VencimentosNotaEntrada->Name = "Q_VencimentosNotaEntrada";
  Q_VencimentosNotaEntrada->SQL.SetText(kVencimentos);
  Q_VencimentosNotaEntrada->BeforeOpen = [this](TDataSet& d) {
    Q_VencimentosNotaEntradaBeforeOpen(d);
  };
  Q_VencimentosNotaEntrada->AfterOpen = [this](TDataSet& d) {
    Q_VencimentosNotaEntradaAfterOpen(d);
  };
  DS_VencimentosNotaEntrada = &dados_->fonte;
  DS_VencimentosNotaEntrada->SetDataSet(Q_VencimentosNotaEntrada);

  DBGrid1 = Create<TDBGrid>(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_VencimentosNotaEntrada);
  for (const Coluna& c : kColunas) DBGrid1->AddColumn(c.campo)->Title.Caption = c.titulo;

  OnShow = [this](TObject* s) { FormShow(s); };
}

// Nothing to unhook here: when the form is freed its owned grid goes before
// this destructor runs (touching it here would touch freed memory), and a data
// source that goes first clears the links of the controls still on it.
TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() = default;

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_VencimentosNotaEntrada->Close();
  Q_VencimentosNotaEntrada->Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(TDataSet&) {
  Q_VencimentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetAsInteger(pb_Sequencial_Nota_Entrada);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(TDataSet& d) {
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
    d.FieldByName(campo).DisplayFormat = ",0.00";
}

}  // namespace zumar
