#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/report/Aliases.h"

// The receipts are described as data: each layout is a table of blocks,
// every block a fixed text, a field of one of the receipt queries, a label or
// memo the print handlers fill, or a line. Monta places a table on a band,
// moved down by an offset (the second copy of a receipt) and with a suffix
// on every name (so each copy's labels can be found). Internal to the
// payment receipts.

namespace zumar {
class TQuery;
}  // namespace zumar

namespace zumar::recibos {

enum class Tipo { Texto, Campo, Rotulo, Memo, Linha };

// The query a field block reads.
enum class Fonte { Recibo, Empresa, Firma, Pagamento, Forma, Quantas };

struct Bloco {
  Tipo tipo;
  const char* nome;
  const char* conteudo;  // the text, or the field
  double esquerda, topo, largura;
  const char* formato = "";
  Fonte fonte = Fonte::Recibo;
  double altura = 0;  // of memos and lines; other blocks keep their own
};

using Fontes = std::array<TQuery*, static_cast<std::size_t>(Fonte::Quantas)>;

inline constexpr const char* kValor = "#,0.00;-#,0.00";

void Monta(TppBand& banda, std::span<const Bloco> blocos, const Fontes& fontes,
           double deslocamento = 0, const std::string& sufixo = "");

// The SQL of the receipt queries over the titles selected in the list.
std::string SqlRecibo();
std::string SqlPagamento();
std::string SqlHistoricoPagamento();
std::string SqlFormaPagamento();
std::string SqlUltimoPagamento();
// The Portuguese month name of a date expression.
std::string Mes(const std::string& data);

// Binds the key of the receipt of the current row of Q_Recibo (payee, its
// kind, paying company and currency) to the parameters of the same names of
// a query over that receipt's titles.
void ChaveDoRecibo(const TQuery& recibo, TQuery& consulta);

// A currency a receipt can be written in: its symbol and its name in words.
struct Moeda {
  const char* cifra;
  const char* singular;
  const char* plural;
};
// The currency of a symbol (empty: the national one); null for one whose
// words are not known.
const Moeda* MoedaPorCifra(const std::string& cifra);
// How much wider than the national "R$" a symbol prints, so that what stands
// beside it moves aside instead of running into it.
double LarguraAMais(const std::string& cifra);

}  // namespace zumar::recibos
