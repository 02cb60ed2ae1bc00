#pragma once
// For tests of a detail screen: every data-aware control a form owns (at any
// depth) with the field it edits and whether the user can change it now, and
// the columns a save's statements write (their ":NAME" parameters, "OLD_"
// ones left out), so that a test can find a control whose typed value the
// save would accept and then drop.
//
//   for (const ControleDeDados& c : ControlesDeDados(detalhe, *detalhe.MainTable))
//     if (c.editavel && !gravadas.contains(c.campo)) ...

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TField.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/TComponent.h"
#include "platform/ui/TControl.h"

namespace zumar::testing {

struct ControleDeDados {
  std::string nome;   // the control's name
  std::string campo;  // the field it edits, upper case
  bool editavel;      // enabled (its parents too), not read-only, its field writable
};

namespace detalhe_controles {

inline std::string Maiusculas(std::string_view texto) {
  std::string saida(texto);
  for (char& c : saida) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return saida;
}

inline bool Habilitado(const TControl* controle) {
  for (const TControl* c = controle; c != nullptr; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

// The control's binding when it is one of the data-aware kinds: its source,
// field name and whether it says it is read-only.
template <class Controle>
bool Le(TComponent* componente, TDataSource*& fonte, std::string& campo, bool& soLeitura) {
  auto* c = dynamic_cast<Controle*>(componente);
  if (c == nullptr) return false;
  if constexpr (requires { c->DataBinding; }) {
    fonte = c->DataBinding.DataSource();
    campo = c->DataBinding.DataField();
  } else {
    fonte = c->DataSource();
    campo = c->DataField();
  }
  if constexpr (requires { c->ReadOnly(); }) soLeitura = c->ReadOnly();
  return true;
}

inline void Percorre(TComponent& dono, const TDataSet& dados, std::vector<ControleDeDados>& saida) {
  for (int i = 0; i < dono.ComponentCount(); ++i) {
    TComponent* componente = dono.Components(i);
    TDataSource* fonte = nullptr;
    std::string campo;
    bool soLeitura = false;
    const bool ligado = Le<TDBEdit>(componente, fonte, campo, soLeitura) ||
                        Le<TDBMemo>(componente, fonte, campo, soLeitura) ||
                        Le<TDBCheckBox>(componente, fonte, campo, soLeitura) ||
                        Le<TDBRadioGroup>(componente, fonte, campo, soLeitura) ||
                        Le<TDBComboBox>(componente, fonte, campo, soLeitura) ||
                        Le<TDBLookupComboBox>(componente, fonte, campo, soLeitura) ||
                        Le<TDBDateEdit>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBTextEdit>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBDateEdit>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBCalcEdit>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBCurrencyEdit>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBSpinEdit>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBMemo>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBCheckBox>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBRadioGroup>(componente, fonte, campo, soLeitura) ||
                        Le<TcxDBComboBox>(componente, fonte, campo, soLeitura);
    if (ligado && fonte != nullptr && fonte->DataSet() == &dados && !campo.empty()) {
      const TField* field = dados.FindField(campo);
      const bool editavel = !soLeitura && Habilitado(dynamic_cast<TControl*>(componente)) &&
                            (field == nullptr || !field->ReadOnly);
      saida.push_back({componente->Name(), Maiusculas(campo), editavel});
    }
    Percorre(*componente, dados, saida);
  }
}

}  // namespace detalhe_controles

// Every data-aware control `dono` owns over `dados`, in ownership order.
inline std::vector<ControleDeDados> ControlesDeDados(TComponent& dono, const TDataSet& dados) {
  std::vector<ControleDeDados> saida;
  detalhe_controles::Percorre(dono, dados, saida);
  return saida;
}

// The columns the statements write: their parameters, upper case, without
// those named OLD_ (the row's key as it was read).
inline std::set<std::string> ColunasGravadas(std::initializer_list<std::string_view> comandos) {
  std::set<std::string> colunas;
  for (std::string_view sql : comandos) {
    for (std::size_t i = 0; i < sql.size(); ++i) {
      if (sql[i] != ':' || (i > 0 && sql[i - 1] == ':')) continue;
      std::size_t fim = i + 1;
      while (fim < sql.size() &&
             (std::isalnum(static_cast<unsigned char>(sql[fim])) || sql[fim] == '_'))
        ++fim;
      const std::string nome = detalhe_controles::Maiusculas(sql.substr(i + 1, fim - i - 1));
      if (!nome.empty() && !nome.starts_with("OLD_")) colunas.insert(nome);
      i = fim - 1;
    }
  }
  return colunas;
}

}  // namespace zumar::testing
