#include "framework/Forms/Detalhe.h"

#include "framework/Forms/Direitos.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"

namespace zumar::detalhe {

bool GravaInclusao(const TQuery& tabela) {
  if (tabela.State() == dsInsert) return true;
  return tabela.Active() && !tabela.IsEmpty() && tabela.UpdateStatus() == usInserted;
}

void ExigeDireitoGravar(const TQuery& tabela, const Direitos& direitos) {
  const bool editando = tabela.State() == dsEdit || tabela.State() == dsInsert;
  if (!editando && !tabela.UpdatesPending()) return;
  if (GravaInclusao(tabela))
    ExigeDireito(direitos.NO_Insert, kSemDireitoIncluir);
  else
    ExigeDireito(direitos.NO_Update, kSemDireitoAlterar);
}

namespace {

template <class Passos, class Desfaz>
void EmTransacao(TQuery& tabela, Passos&& passos, Desfaz&& desfaz) {
  TDatabase& banco = tabela.Database();
  if (!banco.InTransaction()) banco.StartTransaction();
  try {
    passos();
    if (banco.InTransaction()) banco.Commit();
  } catch (...) {
    if (banco.InTransaction()) banco.Rollback();
    // The error that stopped the save is the one the user must see.
    try {
      desfaz();
    } catch (...) {
    }
    throw;
  }
  tabela.CommitUpdates();
}

}  // namespace

void Grava(TQuery& tabela, const TOnCommit& onCommit, const std::function<void()>& altera) {
  EmTransacao(
      tabela,
      [&] {
        tabela.Post();
        tabela.ApplyUpdates();
        if (onCommit) onCommit(0);
      },
      altera);
}

void Exclui(TQuery& tabela, const TOnCommit& onCommit, const std::function<void()>& cancela) {
  EmTransacao(
      tabela,
      [&] {
        tabela.Delete();
        tabela.ApplyUpdates();
        if (onCommit) onCommit(1);
      },
      cancela);
}

void CancelaPendente(TQuery* tabela) {
  if (tabela != nullptr && (tabela->State() == dsInsert || tabela->State() == dsEdit))
    tabela->Cancel();
}

void ExecutaOnExit(TCustomForm& form, bool soEditDeDados) {
  TWinControl* controle = form.ActiveControl();
  auto* edit = As<TDBEdit>(controle);
  if (soEditDeDados && edit == nullptr) return;
  TNotifyEvent aoSair;
  if (edit != nullptr) {
    aoSair = std::move(edit->OnExit);
    edit->OnExit = nullptr;
  }
  struct Devolve {
    TCustomForm& form;
    TWinControl* controle;
    TDBEdit* edit;
    TNotifyEvent& aoSair;
    ~Devolve() {
      if (edit != nullptr) edit->OnExit = aoSair;
      if (controle != nullptr && controle->CanFocus()) {
        try {
          form.SetActiveControl(controle);
        } catch (...) {
        }
      }
    }
  } devolve{form, controle, edit, aoSair};
  form.SetActiveControl(nullptr);
  if (aoSair) aoSair(controle);
}

namespace {

// The field a data-aware edit shows, or none.
TField* CampoDe(TWinControl* controle) {
  if (auto* e = As<TDBEdit>(controle)) return e->Field();
  if (auto* e = As<TDBDateEdit>(controle)) return e->Field();
  if (auto* e = As<TDBMemo>(controle)) return e->Field();
  if (auto* e = As<TDBComboBox>(controle)) return e->Field();
  if (auto* e = dynamic_cast<TcxDBEdit<TcxCustomTextEdit>*>(controle))
    return e->DataBinding.Field();
  if (auto* e = dynamic_cast<TcxDBEdit<TcxCustomDateEdit>*>(controle))
    return e->DataBinding.Field();
  if (auto* e = dynamic_cast<TcxDBEdit<TcxCustomCalcEdit>*>(controle))
    return e->DataBinding.Field();
  if (auto* e = dynamic_cast<TcxDBEdit<TcxCustomSpinEdit>*>(controle))
    return e->DataBinding.Field();
  if (auto* e = dynamic_cast<TcxDBEdit<TcxCustomMemo>*>(controle)) return e->DataBinding.Field();
  return nullptr;
}

void Restaura(const TWinControl& controle, TField& campo) {
  TDataSet& dados = *campo.DataSet();
  if (dados.State() != dsInsert && dados.State() != dsEdit) return;
  // The edit still shows the text that never reached the field: the field
  // keeps its value and the edit shows it again. A value the field took
  // and the check refused goes back to the stored one.
  const std::string texto = controle.Text();
  const bool guardado = texto == campo.Text() || texto == campo.DisplayText();
  campo.SetValue(guardado ? campo.OldValue() : campo.Value());
}

}  // namespace

void ExecutaOnExitAoFechar(TCustomForm& form, bool soEditDeDados) {
  TWinControl* controle = form.ActiveControl();
  TField* campo = CampoDe(controle);
  try {
    ExecutaOnExit(form, soEditDeDados);
  } catch (const EAbort&) {
    // The check has shown why it refuses; the closing goes on without it.
    if (campo != nullptr) Restaura(*controle, *campo);
  }
}

}  // namespace zumar::detalhe
