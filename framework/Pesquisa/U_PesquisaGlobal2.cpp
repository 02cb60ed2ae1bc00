#include "framework/Pesquisa/U_PesquisaGlobal2.h"

namespace zumar {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* AOwner)
    : TPesquisaPorColuna(AOwner,
                         {{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"},
                          false,
                          false,
                          false},
                         "B_Pesquisa"),
      B_Pesquisa(static_cast<TButton*>(botao_)),
      Query(*consulta_) {
  SetName("F_PesquisaGlobal2");
  Localizar1->SetCaption("&Localizar");
}

Variant TF_PesquisaGlobal2::Open(std::string_view SQL, int ResultField, int DefaultField,
                                 int DefaultOperator, pgStyle Style,
                                 const ValoresCondicao& Valores) {
  return Abre(SQL, ResultField, DefaultField, DefaultOperator, Style, {}, Valores);
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) {
  Pesquisa();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
  if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
}

}  // namespace zumar
