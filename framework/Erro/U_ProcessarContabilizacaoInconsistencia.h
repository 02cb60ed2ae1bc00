#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the window listing the accounting
// inconsistencies the online accounting recorded during the failed
// operation, with a report of them for the printer. The error window creates
// it for one showing and frees it afterwards.
//
// Ownership: created with an owner (the application object); owns its query,
// data source, grid and report. Thread use: the UI thread.
// Errors: opening the query and printing raise EDatabaseError / EReportError.

#include <memory>
#include <string>

#include "framework/Forms/C_Global_Form5.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/report/Aliases.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(TComponent* AOwner);
  ~TF_ProcessarContabilizacaoInconsistencia() override;

  std::unique_ptr<TQuery> Q_Inconsistencia;
  std::unique_ptr<TDataSource> DS_Inconsistencia;
  TSpeedButton* B_Imprime;
  TcxGrid* cxGrid1;
  TcxGridDBTableView* cxGrid1DBTableView1;
  TppReport* Relatorio;
  TppLabel* pplbEmpresa;
  TppLabel* pplbPeriodo;

  std::string sEmpresaContabil;
  std::string sPeriodoContabil;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);
  void RelatorioBeforePrint(TObject* Sender);

 private:
  void CriaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

}  // namespace zumar
