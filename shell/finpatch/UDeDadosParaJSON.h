#pragma once
// The field map of boleto registration with the outside boleto service: five
// lists that map columns of the ERP's boleto data to the field names and value
// kinds of the service's JSON requests — the boleto with its payer and
// beneficiary account, the print type, the beneficiary, the account and the
// agreement. Built when the library loads, freed when it unloads; no routine
// of the library reads them yet: they are the vocabulary a registration
// request would be written in.
//
// Ownership: the lists own their entries. Thread use: read-only after load.
// Errors: none.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zumar {

enum class TJSONTipoCampo {
  tpString,
  tpNumeric,
  tpInteger,
  tpBoolean,
  tpDate,
  tpDateTime,
  tpMoney
};
using enum TJSONTipoCampo;

class TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI,
                   TJSONTipoCampo ATipoDoCampoJSon)
      : NomeColunaDataSet(std::move(ANomeColunaDataSet)),
        NomeColunaAPI(std::move(ANomeColunaAPI)),
        TipoDoCampoJSON(ATipoDoCampoJSon) {}

  void SetNomeColunaDataSet(std::string valor) { NomeColunaDataSet = std::move(valor); }
  void SetNomeColunaAPI(std::string valor) { NomeColunaAPI = std::move(valor); }
  void SetTipoDoCampoJSON(TJSONTipoCampo valor) { TipoDoCampoJSON = valor; }

  std::string NomeColunaDataSet;  // empty when the service field has no source column
  std::string NomeColunaAPI;      // empty where the list's key names the field
  TJSONTipoCampo TipoDoCampoJSON;
};

// One list: (key, entry) in the service's order.
using ListaCamposJSON = std::vector<std::pair<std::string, std::unique_ptr<TDeDadosParaJSON>>>;

const ListaCamposJSON& CamposBoleto();         // key = dataset column
const ListaCamposJSON& CamposTipoImpressao();  // key = dataset column
const ListaCamposJSON& CamposCedente();        // key = JSON field
const ListaCamposJSON& CamposConta();          // key = JSON field
const ListaCamposJSON& CamposConvenio();       // key = JSON field

}  // namespace zumar
