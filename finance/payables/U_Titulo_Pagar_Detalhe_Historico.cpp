// The payable detail's history tabs: read-only views of what happened to the
// title after it was entered — its payments and their summary in national
// and foreign currency, the entry notes it pays or the compensation of an
// advance, the conversion it took part in, the advance titles that paid it,
// cancelled electronic payments and cancelled settlements. Every query is
// keyed by the title and reopened at each showing; nothing here writes.

#include <string>
#include <string_view>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The notes a title pays: its own note when the note has no due-date rows,
// the notes whose due-date rows name it, and the notes of the cattle
// settlements it pays.
constexpr std::string_view kNotaEntrada =
    "SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE,\n"
    "       N.DATA_ENTRADA, N.DATA_EMISSAO, N.VALOR_TOTAL,\n"
    "       C.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,\n"
    "       N.VALOR_TOTAL VALOR_PAGO,\n"
    "       DECODE(T.ORIGEM, 'A', DECODE((SELECT COUNT(*) FROM ZUMAR_MAT.VENCIMENTOS_NOTA V2\n"
    "                                      WHERE V2.SEQUENCIAL_TITULO_PAGAR =\n"
    "                                            T.SEQUENCIAL_TITULO_PAGAR), 0, T.VALOR, 0), 0)\n"
    "         ADIANTAMENTO,\n"
    "       SUBSTR(ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(\n"
    "                NVL(N.SEQUENCIAL_NOTA_ENTRADA, 0)), 1, 250) ORDEM_COMPRA\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_MAT.NOTA_ENTRADA N,\n"
    "       ZUMAR_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND C.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
    "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P\n"
    "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE,\n"
    "       N.DATA_ENTRADA, N.DATA_EMISSAO, N.VALOR_TOTAL,\n"
    "       C.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,\n"
    "       V.VALOR_PAGO,\n"
    "       NVL((SELECT SUM(V3.VALOR_PAGO)\n"
    "              FROM ZUMAR_MAT.VENCIMENTOS_NOTA V3, ZUMAR_FIN.TITULO_PAGAR T3\n"
    "             WHERE V3.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "               AND T3.SEQUENCIAL_TITULO_PAGAR = V3.SEQUENCIAL_TITULO_PAGAR\n"
    "               AND T3.ORIGEM = 'A'), 0) ADIANTAMENTO,\n"
    "       SUBSTR(ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(\n"
    "                NVL(N.SEQUENCIAL_NOTA_ENTRADA, 0)), 1, 250) ORDEM_COMPRA\n"
    "  FROM ZUMAR_MAT.VENCIMENTOS_NOTA V, ZUMAR_MAT.NOTA_ENTRADA N,\n"
    "       ZUMAR_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND C.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P\n"
    "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE,\n"
    "       N.DATA_ENTRADA, N.DATA_EMISSAO, N.VALOR_TOTAL,\n"
    "       C.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,\n"
    "       N.VALOR_TOTAL VALOR_PAGO,\n"
    "       NVL((SELECT SUM(A2.VALOR_ADIANTAMENTO)\n"
    "              FROM ZUMAR_PEC.ACERTO A2, ZUMAR_PEC.ACERTO_NOTA_FISCAL F2,\n"
    "                   ZUMAR_MAT.NOTA_ENTRADA N2\n"
    "             WHERE A2.ID_ACERTO = A.ID_ACERTO\n"
    "               AND F2.ID_ACERTO = A2.ID_ACERTO\n"
    "               AND N2.SEQUENCIAL_NOTA_ENTRADA = F2.SEQUENCIAL_NOTA_ENTRADA), 0)\n"
    "         ADIANTAMENTO,\n"
    "       A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY') ORDEM_COMPRA\n"
    "  FROM ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P, ZUMAR_PEC.ACERTO A,\n"
    "       ZUMAR_PEC.ACERTO_NOTA_FISCAL F, ZUMAR_MAT.NOTA_ENTRADA N,\n"
    "       ZUMAR_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND A.ID_ACERTO = P.ID_ACERTO\n"
    "   AND F.ID_ACERTO = A.ID_ACERTO\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND C.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA";

void Prepara(TQuery& q, std::string_view texto) {
  if (q.SQL.Text().empty()) q.SQL.SetText(std::string(texto));
}

// The display formats each history query gives its amounts when it opens.
struct Formato {
  TQuery* Detalhe::*consulta;
  const char* campos[8];
  const char* formato;
};
constexpr const char* kMoeda = "##,###,##0.00";
constexpr const char* kValor = ",0.00";
constexpr const char* kValorNegativo = ",0.00;-,0.00";
constexpr Formato kFormatos[] = {
    {&Detalhe::Q_Baixa,
     {"Acrescimos", "Descontos", "Valor_Liquido", "Valor_Bruto", "Desconto_Diario", "Valor_Aberto",
      "VALOR_COTACAO", "Valor_Liquidado"},
     kMoeda},
    {&Detalhe::Q_Resumo, {"valor_liquidado_n", "valor_liquidado1_e", "valor_liquidado2_e"}, kValor},
    {&Detalhe::Q_NotaEntrada, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, kValor},
    {&Detalhe::Q_Total, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, kMoeda},
    {&Detalhe::Q_TipoBaixa, {"VALOR_PAGO"}, kValor},
    {&Detalhe::Q_ConversaoOrigem, {"Valor"}, kValorNegativo},
    {&Detalhe::Q_ConversaoDestino, {"Valor"}, kValorNegativo},
    {&Detalhe::Q_TitulosAdiantamento, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, kValorNegativo},
    {&Detalhe::Q_HistoricoCancelamento, {"valor"}, kMoeda},
};

void AplicaFormatos(TDataSet& d, const Formato& f) {
  for (const char* campo : f.campos) {
    if (campo == nullptr) break;
    if (TField* c = d.FindField(campo)) c->DisplayFormat = f.formato;
  }
}

}  // namespace

void Detalhe::LigaHistorico() {
  for (const Formato& f : kFormatos) {
    TQuery& q = *(this->*f.consulta);
    q.AfterOpen = [this, &f](TDataSet& d) {
      AplicaFormatos(d, f);
      if (&d == Q_NotaEntrada) B_AnexosNotaEntrada->SetEnabled(!d.IsEmpty());
    };
  }
  Prepara(*Q_NotaEntrada, kNotaEntrada);
  Q_NotaEntrada->BeforeOpen = [this](TDataSet&) {
    Q_NotaEntrada->ParamByName("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  };
}

}  // namespace zumar
