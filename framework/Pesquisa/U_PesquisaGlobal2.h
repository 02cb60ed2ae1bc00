#pragma once

#include "framework/Pesquisa/PesquisaPorColuna.h"

// TF_PesquisaGlobal2: the column search of the older screens. Its search
// button B_Pesquisa sits in the search panel; the operators are listed
// "Contendo" first. See TPesquisaPorColuna for the search and its errors.

namespace zumar {

class TF_PesquisaGlobal2 : public pesquisa::TPesquisaPorColuna {
 public:
  explicit TF_PesquisaGlobal2(TComponent* AOwner);
  ~TF_PesquisaGlobal2() override;

  TButton* B_Pesquisa;
  TQuery& Query;

  // Column ResultField (from 1) of the chosen row; Null on Cancel. The
  // caller's Valores are bound by name into its statement.
  Variant Open(std::string_view SQL, int ResultField, int DefaultField, int DefaultOperator,
               pgStyle Style, const ValoresCondicao& Valores = {});
  void B_PesquisaClick(TObject* Sender);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace zumar
