#pragma once

#include <memory>

#include "framework/Forms/C_Global_Form5.h"

// TF_Titulo_Pagar_Vencimentos_Notas_Entrada: the due dates of a purchase
// note, read only: every title the note is paid with, whether the title
// names the note itself or one of the note's due-date rows names the title,
// with what is open and what was paid of each.
//
// Ownership: created by the payable detail's notes tab, which sets
// pb_Sequencial_Nota_Entrada, shows it modally and releases it; owns its
// controls and its query. Thread use: the UI thread. Errors: database
// errors propagate.

namespace zumar {

class TQuery;
class TDataSet;
class TDataSource;
class TDBGrid;

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
 public:
  explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* AOwner);
  ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

  TDBGrid* DBGrid1;
  TQuery* Q_VencimentosNotaEntrada;
  TDataSource* DS_VencimentosNotaEntrada;

  int pb_Sequencial_Nota_Entrada = 0;

  void FormShow(TObject* Sender);
  void Q_VencimentosNotaEntradaBeforeOpen(TDataSet& DataSet);
  void Q_VencimentosNotaEntradaAfterOpen(TDataSet& DataSet);

 private:
  struct Dados;
  std::unique_ptr<Dados> dados_;
};

}  // namespace zumar
