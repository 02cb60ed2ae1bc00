/*
 * Turns each table row into a report item on the band: the kind chooses the class, and the shared
 * tail of the loop places it.
 */
#include "finance/payables/ReciboBlocos.h"

#include "platform/db/TQuery.h"

namespace zumar::recibos {

void Monta(TppBand& banda, std::span<const Bloco> blocos, const Fontes& fontes, double deslocamento,
           const std::string& sufixo) {
  for (const Bloco& b : blocos) {
    const std::string nome = b.nome + sufixo;
    report::Item* item = nullptr;
    switch (b.tipo) {
      case Tipo::Texto:
      case Tipo::Rotulo: {
        TppLabel& l = banda.Add<TppLabel>(nome);
        l.Caption = b.conteudo;
        item = &l;
        break;
      }
      case Tipo::Campo: {
        TppDBText& t = banda.Add<TppDBText>(nome);
        // b.fonte is used as an index, so fontes must be filled in the order of the Fonte enum.
        t.DataSet = fontes[static_cast<std::size_t>(b.fonte)];
        t.DataField = b.conteudo;
        t.DisplayFormat = b.formato;
        item = &t;
        break;
      }
      case Tipo::Memo: {
        TppMemo& m = banda.Add<TppMemo>(nome);
        item = &m;
        break;
      }
      case Tipo::Linha: {
        TppLine& l = banda.Add<TppLine>(nome);
        item = &l;
        break;
      }
    }
    // Each Tipo has a case above that sets item, so it is not null here; a new kind needs its own
    // case.
    item->Left = b.esquerda;
    item->Top = b.topo + deslocamento;
    item->Width = b.largura;
    if (b.altura > 0) item->Height = b.altura;
  }
}

}  // namespace zumar::recibos
