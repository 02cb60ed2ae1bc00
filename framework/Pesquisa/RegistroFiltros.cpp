#include "framework/Forms/Filtros.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_FiltroGlobal.h"
#include "framework/Pesquisa/U_FiltroGlobal2.h"
#include "platform/ui/Application.h"

namespace zumar {

namespace {

// The newer list's filter run: the kept criteria go into the dialog and, when
// the user confirms, come back as the dialog left them.
bool FiltraPorCriterios(TComponent& dono, TQuery& criterios, TQuery& tabela) {
  Owned<TF_FiltroGlobal2> dialogo(Create<TF_FiltroGlobal2>(&dono));
  CopiaRegistros(dialogo->Q_Criterio, criterios);
  dialogo->Filtro(tabela);
  if (dialogo->OK) CopiaRegistros(criterios, dialogo->Q_Criterio);
  return dialogo->OK;
}

// The older list's filter run: the dialog is given the list's texts and
// gives back the statement with its parameters and the texts to keep.
RespostaFiltroCondicao FiltraPorCondicao(TQuery& tabela, const PedidoFiltroCondicao& pedido) {
  Owned<TF_FiltroGlobal> dialogo(Create<TF_FiltroGlobal>(&Application()));
  dialogo->SQL_MAINTABLE = pedido.SQLInicial;
  dialogo->MemoWhere->SetText(pedido.Criterio);
  dialogo->CONDICAO_EXTRA = pedido.CondicaoExtra;
  dialogo->ListFieldOrderSelect->Items().SetCommaText(pedido.OrderBy);
  RespostaFiltroCondicao resposta;
  resposta.SQL = dialogo->Filtro(tabela, !pedido.Mostra);
  for (const TParametroFiltro& p : dialogo->ParametersValues)
    resposta.Parametros.push_back({p.Nome, p.Tipo, p.Valor});
  resposta.Criterio = dialogo->MemoWhere->Text();
  resposta.OrderBy = dialogo->ListFieldOrderSelect->Items().CommaText();
  resposta.CondicaoExtra = dialogo->CONDICAO_EXTRA;
  return resposta;
}

}  // namespace

void RegistraFiltros() {
  RegistraFiltroCriterios(FiltraPorCriterios);
  RegistraFiltroCondicao(FiltraPorCondicao);
}

}  // namespace zumar
