/*
 * Opens the report query, copies a row's invoice data and prints the lower block of a page. The
 * printers walk the query and keep the invoice data of the row last printed, because a change of
 * invoice is noticed only when the cursor already stands on the next one. Values travel by column
 * alias, so an alias changed in the SQL must change where it is read. The order list under key 0
 * must be filled before the query opens.
 */
#include "printing/certificates/older/CertificadoPorNota.h"

#include "platform/base/FormatDateTime.h"
#include "printing/common/FormularioCertificado.h"

namespace zumar::impressao {
namespace {

// A null or zero PERCENTUAL leaves the summed weight whole; otherwise that percentage of it is
// taken, so 200 at 25 gives 50. PERCENTUAL stands outside the SUM and must therefore stay in the
// GROUP BY.
constexpr const char* kPeso =
    "DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
    "NVL(C.PERCENTUAL,0))/100))";

}  // namespace

void AbreConsultaPorNota(forms::TQuery& q, ConsultaPorNota variante) {
  const bool observacao = variante == ConsultaPorNota::ComObservacao;
  const auto linha = [&q](const std::string& texto) { q.SQLAdd(texto.c_str()); };
  q.SQLClear();
  linha(observacao ? "SELECT TMP.*" : " SELECT TMP.*");
  // The inner query yields the lowest and highest name of a group: when they are equal that name
  // is shown, otherwise 'DIVERSOS'. The two destination columns work the same way.
  linha(
      "     , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') "
      "CONSIGNATARIO");
  linha("     , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO");
  linha(
      "     , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, "
      "'DIVERSOS') ENDERECO_DESTINO");
  // Counts the grouped rows of an invoice, not its raw items. The Calvora printer compares it with
  // the rows printed so far: with a count of 3, the observation is due after the third.
  if (observacao) linha("     , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
  // The composition's description wins, then the product's certificate description, then its
  // billing description.
  linha(
      "  FROM (SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,"
      "PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO");
  linha("             , PROD.ESPECIE_VOLUME NATUREZA_VOLUME");
  linha("             , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE");
  linha("             , EMPRESA.CIDADE CIDADE");
  linha("             , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM");
  linha("             , EMPRESA.RAZAO_SOCIAL REMETENTE");
  linha("             , MAX(NVL(NOTA.MARCA, ' ')) MARCA");
  linha("             , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI");
  linha("             , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM");
  linha("             , EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM");
  linha("             , EMPRESA.RAZAO_SOCIAL EMBARCADOR");
  linha(
      "             , SUBSTR(ZUMAR_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' "
      "PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE");
  linha("             , ROMANEIO.PLACA_VEICULO PLACA_VEICULO");
  linha("             , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI");
  linha("             , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM");
  linha("             , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI");
  linha("             , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM");
  linha("             , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE");
  linha("             , ROMANEIO.NUMERO_LACRE NUMERO_LACRE");
  linha("             , NOTA.NOTA_SAIDA NOTAS");
  // The composition's QUANTIDADE is a multiplier: 40 items with 3 give 120, while null or zero
  // leaves 40.
  linha(
      "             , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) "
      "* NVL(C.QUANTIDADE,0)) QUANTIDADE");
  linha(std::string("             , ") + kPeso + " PESO");
  // Number of rows in the whole result, not a sum of QUANTIDADE; PESO_TOTAL likewise spans all
  // invoices of the query.
  linha("             , COUNT(*) OVER() QUANTIDADE_TOTAL");
  linha(std::string("             , SUM(") + kPeso + ") OVER() PESO_TOTAL");
  linha("             , NOTA.DATA_EMISSAO DATA_EMISSAO");
  linha("             , PROD.SIF SIF");
  linha("             , PROD.CODIGO_PRODUTO CODIGO_PRODUTO");
  linha("             , PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO");
  if (observacao) linha("             , PED.OBSERVACAO_CERTIFICADO OBSERVACAO_CERTIFICADO");
  linha("          FROM ZUMAR_MAT.NOTA_SAIDA NOTA");
  linha("             , ZUMAR_FIN.CLIENTE");
  linha("             , ZUMAR_FIS.EMPRESA");
  linha("             , ZUMAR_VEN.ROMANEIO");
  linha("             , ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM");
  linha("             , ZUMAR_VEN.PRODUTO PROD");
  linha("             , ZUMAR_VEN.PEDIDO PED");
  linha("             , ZUMAR_VEN.COMPOSICAO_CERTIFICADO C");
  linha("         WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE");
  linha("           AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA");
  linha("           AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO");
  linha("           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA");
  linha("           AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO");
  linha("           AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO");
  linha("           AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO");
  // The outer join keeps products without a composition, with null C columns that the NVL calls
  // absorb. A product with two differing compositions yields two rows: 200 split at 60 and 40
  // percent prints as 120 and 80.
  linha("           AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)");
  linha(
      "           AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE "
      "CHAVE=0)");
  // The parentheses keep the OR from bypassing the joins and the order list.
  linha("           AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')");
  linha(
      "         GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, "
      "PROD.ESPECIE_VOLUME, PROD.CODIGO_PRODUTO,");
  linha("                  EMPRESA.CIDADE||' - '||EMPRESA.UF, EMPRESA.CIDADE,");
  linha("                  EMPRESA.ENDERECO||' '||EMPRESA.NUMERO, EMPRESA.RAZAO_SOCIAL,");
  linha("                  EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.RAZAO_SOCIAL,");
  linha(
      "                  ROMANEIO.NUMERO_LACRE, ROMANEIO.DATA_SAIDA, ROMANEIO.CODIGO_VEICULO, "
      "ROMANEIO.PLACA_VEICULO,");
  linha("                  NOTA.DATA_EMISSAO, NOTA.NOTA_SAIDA, PED.SEQUENCIAL_PEDIDO,");
  // Needed with the selected column above: Oracle rejects an unaggregated column missing from the
  // GROUP BY.
  if (observacao) linha("                  PED.OBSERVACAO_CERTIFICADO,");
  linha("                  PROD.SIF, C.QUANTIDADE, C.PERCENTUAL, C.DESCRICAO) TMP");
  // Down to the composition line, so that a product's lines print in one
  // order on every engine.
  linha(std::string(observacao ? "" : " ") +
        "ORDER BY NOTAS, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO");
  q.Open();
}

// The values fill DadosNota by position, and as all are strings, a swapped pair would still
// compile. The test is for a query without rows, not for its end.
DadosNota LeDadosNota(forms::TQuery& r) {
  if (r.IsEmpty()) return {};
  return {Coluna(r, "NOTAS"),           Coluna(r, "REMETENTE"), Coluna(r, "CONSIGNATARIO"),
          Coluna(r, "MEIO_TRANSPORTE"), Coluna(r, "DESTINO"),   Coluna(r, "NUMERO_LACRE")};
}

// Parties come from `partes`, not from `nota`, since a printer may replace those of the query. The
// page totals are read here but not reset.
void ImprimeRodapePorNota(TF_CertificadoInspecao& form, const LayoutRodapePorNota& layout,
                          const DadosNota& nota, const PartesRodape& partes,
                          const PaginaImpressao& pagina) {
  auto& rd = *form.RDprint2;
  ImpF(rd, 24, 22, nota.nota);
  ImpF(rd, 24, 52, Texto(*form.edSerie));
  ImpF(rd, 24, 76, FormataPeso(pagina.peso, 15));
  ImpF(rd, 24, layout.coluna_quantidade, FormataQuantidade(pagina.quantidade, 10));
  ImpF(rd, 24, 116, TemperaturaImpressa(form));
  ImpF(rd, 26, 86, partes.remetente);
  ImpF(rd, 27, 86, partes.consignatario);
  ImpF(rd, 28, 86, partes.embarcador);
  ImpF(rd, 29, 29, nota.meio_transporte);
  ImpF(rd, 29, 86, nota.destino);
  // The seal time is taken from the form, not from the query's HORA_LACRE.
  ImpF(rd, 30, 30, TimeToStr(TDateTime(form.AdrockDateTimeEdit3->Time())));
  ImpF(rd, 30, 86, nota.numero_lacre);
  ImpF(rd, 31, 61, ViasImpressas(form));
  ImprimeDataExtenso(rd, partes.data, {34, 76, 34, 86, 34, 126}, FormatoAno::DoisDigitos);
}

}  // namespace zumar::impressao
