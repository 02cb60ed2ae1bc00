/*
 * Supplies the older guide layouts with their report statement, their lower block and a memo that
 * is filled only while printing. ClausulasRelatorio returns the SQL as clauses to be joined by
 * blanks, and its two variants must stay matched between the select list, GROUP BY and ORDER BY.
 * ImprimeRodapeAntigo turns a filled RodapeAntigo into a table of positions, which ImprimeEscritas
 * writes in order before the date is added. MemoPreenchido swaps the memo's text in its
 * constructor and back in its destructor, so its line methods are of use only while the object
 * lives.
 */
#include "printing/guides/standalone/GuiaAntiga.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"

namespace zumar::guias {
namespace {

// Appends `itens` to `clausulas`, each led by a comma: the items that follow
// the first of a list.
void Lista(std::vector<std::string>& clausulas, std::initializer_list<const char*> itens) {
  for (const char* item : itens) clausulas.emplace_back(", " + std::string(item));
}

}  // namespace

// Builds one grouped inner query and an outer one that turns its first and last values into
// display text. Every column selected without an aggregate must also be in GROUP BY, so a change
// for one variant usually touches both lists under the same `calvora` test.
std::vector<std::string> ClausulasRelatorio(ConsultaGuia consulta) {
  const bool calvora = consulta == ConsultaGuia::Calvora;
  std::vector<std::string> c;
  c.emplace_back("SELECT TMP.*");
  if (!calvora) {
    // The range is built only when first and last differ: 10451 and 10453 give "10451 a 10453",
    // and 10451 twice gives "10451".
    c.emplace_back(
        ", DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS");
  }
  // The smallest and largest value of a group are equal only if all its values are, so a group
  // with two different consignees prints "DIVERSOS". Destination and address are decided in the
  // same way, each for itself.
  Lista(c, {"DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') "
            "CONSIGNATARIO",
            "DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO",
            "DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') "
            "ENDERECO_DESTINO"});
  c.emplace_back("FROM (");
  c.emplace_back(
      "SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), "
      "C.DESCRICAO) DESCRICAO");
  Lista(
      c,
      {"PROD.ESPECIE_VOLUME NATUREZA_VOLUME", "EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE",
       "EMPRESA.CIDADE", "EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM",
       "EMPRESA.RAZAO_SOCIAL REMETENTE", "MAX(NVL(NOTA.MARCA, ' ')) MARCA",
       "MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI", "MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM",
       "EMPRESA.ESTABELECIMENTO_ORIGEM", "EMPRESA.RAZAO_SOCIAL EMBARCADOR",
       "SUBSTR(ZUMAR_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||"
       "ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE",
       "ROMANEIO.PLACA_VEICULO", "MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI",
       "MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM",
       "MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI",
       "MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM",
       "TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE", "ROMANEIO.NUMERO_LACRE"});
  if (calvora) {
    Lista(c, {"NOTA.NOTA_SAIDA NOTAS"});
  } else {
    // The inner MIN and MAX work within a group and the outer ones over all groups, so every row
    // carries the range of the whole report.
    Lista(c, {"MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI",
              "MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM"});
  }
  // A composition quantity multiplies the summed items, 40 with 3 giving 120, and a percentage
  // takes its share of the weight, 200 at 25 giving 50. Null or zero leaves the sum unchanged.
  // PESO_TOTAL repeats the PESO expression inside a sum over all rows, so the two must be changed
  // together.
  Lista(c,
        {"DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * "
         "NVL(C.QUANTIDADE,0)) QUANTIDADE",
         "DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) "
         "* NVL(C.PERCENTUAL,0))/100)) PESO",
         "COUNT(*) OVER() QUANTIDADE_TOTAL",
         "SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
         "(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL",
         "NOTA.DATA_EMISSAO"});
  if (calvora) {
    Lista(c, {"PROD.SIF", "PROD.CODIGO_PRODUTO", "PED.SEQUENCIAL_PEDIDO"});
  } else {
    Lista(c, {"EMPRESA.SIF", "PROD.SEQUENCIAL_PRODUTO", "PED.SEQUENCIAL_PEDIDO",
              "PROD.CODIGO_PRODUTO"});
  }
  c.emplace_back("FROM ZUMAR_MAT.NOTA_SAIDA NOTA");
  Lista(c, {"ZUMAR_FIN.CLIENTE", "ZUMAR_FIS.EMPRESA", "ZUMAR_VEN.ROMANEIO",
            "ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM", "ZUMAR_VEN.PRODUTO PROD", "ZUMAR_VEN.PEDIDO PED",
            "ZUMAR_VEN.COMPOSICAO_CERTIFICADO C"});
  c.emplace_back("WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE");
  // The (+) keeps products that have no composition line; their C columns are null, which the NVL
  // and DECODE calls above allow for. The orders come from ZUMAR.CLAUSULA_IN under key 0, so they
  // must be stored there before the statement runs.
  for (const char* condicao :
       {"NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
        "NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
        "NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
        "NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
        "ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
        "PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
        "ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
        "PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE CHAVE=0)",
        "(NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')"}) {
    c.emplace_back(std::string("AND ") + condicao);
  }
  c.emplace_back("GROUP BY PROD.DESCRICAO_CERTIFICADO");
  Lista(c, {"PROD.DESCRICAO_FATURAMENTO", "PROD.ESPECIE_VOLUME"});
  if (!calvora) Lista(c, {"PROD.SEQUENCIAL_PRODUTO"});
  Lista(c, {"PROD.CODIGO_PRODUTO", "EMPRESA.CIDADE||' - '||EMPRESA.UF", "EMPRESA.CIDADE",
            "EMPRESA.ENDERECO||' '||EMPRESA.NUMERO", "EMPRESA.RAZAO_SOCIAL",
            "EMPRESA.ESTABELECIMENTO_ORIGEM", "EMPRESA.RAZAO_SOCIAL", "ROMANEIO.NUMERO_LACRE",
            "ROMANEIO.DATA_SAIDA", "ROMANEIO.CODIGO_VEICULO", "ROMANEIO.PLACA_VEICULO",
            "NOTA.DATA_EMISSAO"});
  if (calvora) {
    Lista(c, {"NOTA.NOTA_SAIDA", "PED.SEQUENCIAL_PEDIDO", "PROD.SIF"});
  } else {
    Lista(c, {"PED.SEQUENCIAL_PEDIDO", "EMPRESA.SIF"});
  }
  // Grouping by the composition's columns gives each different composition line of a product a row
  // of its own.
  Lista(c, {"C.QUANTIDADE", "C.PERCENTUAL", "C.DESCRICAO"});
  // Down to the composition line, so that a product's lines print in one
  // order on every engine.
  c.emplace_back(calvora ? ") TMP ORDER BY NOTAS, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, DESCRICAO, "
                           "QUANTIDADE, PESO"
                         : ") TMP ORDER BY CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, "
                           "DESCRICAO, QUANTIDADE, PESO");
  return c;
}

void ImprimeEscritas(forms::TRDprint& rd, const std::vector<std::optional<Escrita>>& escritas) {
  for (const auto& e : escritas) {
    // Only a missing entry is skipped; one with an empty text is still passed to ImpF.
    if (e) ImpF(rd, e->linha, e->coluna, e->texto, e->fonte);
  }
}

// Weight and quantity stand in columns 76 and 96, the same as in kColunasCorpo, so the totals come
// out under the product lines.
void ImprimeRodapeAntigo(forms::TRDprint& rd, const RodapeAntigo& r) {
  std::vector<std::optional<Escrita>> escritas{
      Escrita{27, 18, r.notas},
      Escrita{27, 58, r.serie},
      Escrita{27, 122, r.temperatura},
      Escrita{27, 76, FormataPeso(r.peso, 15)},
      Escrita{27, 96, FormataQuantidade(r.quantidade, 9)},
      Escrita{29, 28, r.ponto_embarque},
      Escrita{29, 84, r.remetente},
      Escrita{31, 28, "CARIMBO OFICIAL"},
      Escrita{31, 84, r.consignatario},
      Escrita{32, 35, r.origem},
      Escrita{32, 86, r.embarcador},
      Escrita{34, 33, r.meio_transporte},
      Escrita{34, 84, r.destino},
      Escrita{35, 35, r.hora_lacre},
      Escrita{35, 84, r.lacre},
  };
  // Copies and town are added only if the layout gave them; an empty string counts as given.
  if (r.vias) escritas.emplace_back(Escrita{37, 74, *r.vias});
  if (r.cidade) escritas.emplace_back(Escrita{39, 72, *r.cidade});
  ImprimeEscritas(rd, escritas);
  ImprimeDataExtenso(rd, r.data, PosicoesData{39, 98, 39, 110, 39, 128}, FormatoAno::Completo);
}

// The typed text is saved in the initializer list, before the body overwrites it. The memo is held
// by reference and must outlive this object.
MemoPreenchido::MemoPreenchido(forms::TMemo& memo, const std::string& texto)
    : memo_(memo), original_(Texto(memo)), texto_(texto) {
  memo_.SetText(texto_.c_str());
}

// Also runs while an exception unwinds. Changes made to the memo in the meantime are lost.
MemoPreenchido::~MemoPreenchido() {
  memo_.SetText(original_.c_str());
}

std::vector<std::string> MemoPreenchido::Linhas(int maximo) const {
  std::vector<std::string> linhas;
  const int total = std::min(LinhasMemo(memo_), maximo);
  for (int i = 0; i < total; ++i) linhas.push_back(LinhaMemo(memo_, i));
  return linhas;
}

// For "AB CD EF" shown as the three lines "AB", "CD" and "EF", a limit of 2 finds "AB" at 0 and
// "CD" at 3, so `fim` is 5 and the result is "AB CD". With a limit of 3 or more the whole text
// comes back.
std::string MemoPreenchido::TextoAte(int linhas) const {
  // Each line of the memo is a stretch of its text, in order; what the memo
  // puts between them (a blank at a wrap, a line break) belongs to the line
  // before.
  std::size_t fim = 0;
  for (const auto& linha : Linhas(linhas)) {
    // The search starts where the previous line ended, so a repeated line is not matched to its
    // first occurrence.
    const auto pos = texto_.find(linha, fim);
    // If a line is not found in the text there is no reliable place to cut, and the text is
    // returned whole.
    if (pos == std::string::npos) return texto_;
    fim = pos + linha.size();
  }
  return LinhasMemo(memo_) > linhas ? texto_.substr(0, fim) : texto_;
}

}  // namespace zumar::guias
