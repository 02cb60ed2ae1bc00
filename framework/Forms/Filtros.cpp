#include "framework/Forms/Filtros.h"

#include "platform/db/TQuery.h"

namespace zumar {

namespace {
FiltroCriterios& criterios() {
  static FiltroCriterios f;
  return f;
}
FiltroCondicao& condicao() {
  static FiltroCondicao f;
  return f;
}
}  // namespace

void RegistraFiltroCriterios(FiltroCriterios filtro) {
  criterios() = std::move(filtro);
}
const FiltroCriterios& FiltroCriteriosRegistrado() {
  return criterios();
}
void RegistraFiltroCondicao(FiltroCondicao filtro) {
  condicao() = std::move(filtro);
}
const FiltroCondicao& FiltroCondicaoRegistrado() {
  return condicao();
}

void CopiaRegistros(TQuery& destino, TQuery& origem) {
  destino.Close();
  destino.Open();
  origem.First();
  while (!origem.Eof()) {
    destino.Append();
    for (int i = 0; i < origem.FieldCount() && i < destino.FieldCount(); ++i)
      destino.Fields(i).SetValue(origem.Fields(i).Value());
    origem.Next();
    destino.Post();
  }
}

}  // namespace zumar
