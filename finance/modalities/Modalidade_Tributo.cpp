// The tribute data of a modality row checked where the person types them and
// again at the save: the period in the pattern its label names, and the
// contributor's CPF or CNPJ.
#include <string>
#include <string_view>

#include "finance/modalities/Recusa.h"
#include "finance/modalities/Tributo.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// Shown on the dialog: the control and every parent up to the dialog are
// visible (pages other than the active one are not).
bool Mostrado(const F& f, const TControl& controle) {
  for (const TControl* c = &controle; c != nullptr && c != &f; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

// The edit of `coluna` on the page being shown, nullptr when none.
TDBEdit* EditMostrado(const F& f, std::string_view coluna) {
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* e = dynamic_cast<TDBEdit*>(f.Components(i));
    if (e != nullptr && e->DataField() == coluna && Mostrado(f, *e)) return e;
  }
  return nullptr;
}

// The pattern the period label on the page being shown names.
std::string PadraoMostrado(const F& f) {
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* rotulo = dynamic_cast<TLabel*>(f.Components(i));
    if (rotulo == nullptr || rotulo->Caption().rfind("Exercício", 0) != 0 || !Mostrado(f, *rotulo))
      continue;
    if (std::string padrao = PadraoExercicio(rotulo->Caption()); !padrao.empty()) return padrao;
  }
  return {};
}

Verificacao ConfereEdit(const F& f, const TDBEdit& e) {
  Verificacao recusa;
  if (e.DataField() == "EXERCICIO") {
    recusa = VerificaExercicio(PadraoMostrado(f), e.Text());
  } else {
    const TField* tipo =
        f.MainTable != nullptr ? f.MainTable->FindField("TIPO_CONTRIBUINTE") : nullptr;
    recusa = VerificaContribuinte(tipo != nullptr ? tipo->AsString() : "", e.Text());
  }
  if (recusa) recusa->foco = e.Name();
  return recusa;
}

constexpr std::string_view kColunas[] = {"EXERCICIO", "ID_CONTRIBUINTE"};

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaTributos() {
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* e = dynamic_cast<TDBEdit*>(Components(i));
    if (e == nullptr) continue;
    bool tributo = false;
    for (std::string_view c : kColunas) tributo = tributo || e->DataField() == c;
    if (!tributo) continue;
    e->OnExit = [this, e, anterior = e->OnExit](TObject* s) {
      if (anterior) anterior(s);
      if (const Verificacao recusa = ConfereEdit(*this, *e)) Recusa(*this, *recusa);
    };
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::VerificaTributo() {
  for (std::string_view coluna : kColunas)
    if (const TDBEdit* e = EditMostrado(*this, coluna))
      if (const Verificacao recusa = ConfereEdit(*this, *e)) Recusa(*this, *recusa);
}

}  // namespace zumar
