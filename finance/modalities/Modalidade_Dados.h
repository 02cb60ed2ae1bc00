#pragma once
// What the modality dialog owns besides its components: the queries of its
// lists and grid, and the locks a showing made.

#include <utility>
#include <vector>

#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

struct TF_Titulo_Pagar_Detalhe_Modalidade::Dados {
  TQuery grid{kDataBase};
  TDataSource dsGrid{&grid};
  TUpdateSQL updGrid;
  TQuery perifericos{kDataBase};
  TQuery empresaLocal{kDataBase};
  TQuery modalidadePagFor{kDataBase};
  TQuery finalidadeDoc{kDataBase};
  TQuery compTipoServico{kDataBase};
  TQuery finalidadeTed{kDataBase};
  TDataSource dsModalidadePagFor{&modalidadePagFor};
  TDataSource dsFinalidadeDoc{&finalidadeDoc};
  TDataSource dsCompTipoServico{&compTipoServico};
  TDataSource dsFinalidadeTed{&finalidadeTed};
  // The payable the rows belong to, for the controls that edit it.
  TDataSource dsTitulo;
  // The Banrisul chamber the user had before a refused choice.
  int camaraBanrisul = -1;
  // The Banrisul key type chosen before the sheet step cleared it on insert.
  int tipoChaveBanrisul = -1;
  // Made read-only, recoloured or disabled by the favoured-party lock.
  std::vector<TCustomEdit*> travados;
  std::vector<std::pair<TCustomEdit*, TColor>> coloridos;
  std::vector<TControl*> desabilitados;
  std::vector<TDBRadioGroup*> gruposTravados;
};

}  // namespace zumar
