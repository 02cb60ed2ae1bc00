/*
 * Lists the attachments of an entry note and of its titles in one read-only grid and opens the one
 * whose link is clicked. The constructor prepares statement, parameter type and grid but does not
 * open the query. The caller sets SEQUENCIAL_NOTA_ENTRADA, opens Q_NotaEntradaAnexos and then
 * shows the window. Rows come from two attachment tables, so each carries TIPO and ID_ANEXO, and
 * the click handler uses the pair to find the file again.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "finance/payables/Anexos.h"
#include "framework/Forms/Componentes.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {

namespace {

using componentes::Cria;
using F = TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;

// The note's own files, then those of its titles: titles of the note when it
// has no due-date rows (and the title no settlement), titles of its due-date
// rows, titles paid by a settlement of the note.
constexpr const char* kAnexos =
    "SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,\n"
    "       A.ID_NOTA_ENTRADA_ANEXOS, A.SEQUENCIAL_NOTA_ENTRADA,\n"
    "       A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO\n"
    "  FROM ZUMAR_MAT.NOTA_ENTRADA_ANEXOS A\n"
    " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "UNION ALL\n"
    "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,\n"
    "       NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS A, ZUMAR_FIN.TITULO_PAGAR T\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
    "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P\n"
    "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,\n"
    "       NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS A, ZUMAR_FIN.TITULO_PAGAR T,\n"
    "       ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "UNION ALL\n"
    "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,\n"
    "       NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS A, ZUMAR_FIN.TITULO_PAGAR T,\n"
    "       ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P, ZUMAR_PEC.ACERTO AC,\n"
    "       ZUMAR_PEC.ACERTO_NOTA_FISCAL N\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND AC.ID_ACERTO = P.ID_ACERTO\n"
    "   AND N.ID_ACERTO = AC.ID_ACERTO\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";

// Both file statements name their parameter ID_ANEXO and select the same columns, so the click
// handler can swap one for the other without changing the rest of the call.
constexpr const char* kArquivoNota =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM ZUMAR_MAT.NOTA_ENTRADA_ANEXOS"
    " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO";
constexpr const char* kArquivoTitulo =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS"
    " WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO";

// Describes one grid column, with a pointer to the form member that will hold it, so the
// constructor can create and store the columns in a single loop.
struct Coluna {
  TcxGridColumn* F::*membro;
  const char* nome;
  const char* campo;
  const char* titulo;
  int largura;
};
// The order here is the order in which the columns are created. Each campo must be a column name
// or alias of kAnexos.
constexpr Coluna kColunas[] = {
    {&F::cxGridAnexosDBTVORIGEM, "cxGridAnexosDBTVORIGEM", "ORIGEM", "Origem", 160},
    {&F::cxGridAnexosDBTVDESCRICAO, "cxGridAnexosDBTVDESCRICAO", "DESCRICAO", "Descrição", 300},
    {&F::cxGridAnexosDBTVNOME_ARQUIVO, "cxGridAnexosDBTVNOME_ARQUIVO", "NOME_ARQUIVO", "Arquivo",
     200},
};

}  // namespace

F::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
  SetCaption("Titulo Pagar Detalhe Anexos Nota Entrada");
  SetBounds(0, 0, 700, 360);
  B_Sair->SetHint("Sair da Tela");
  Q_NotaEntradaAnexos.Name = "Q_NotaEntradaAnexos";
  Q_NotaEntradaAnexos.SQL.SetText(kAnexos);
  // The type is fixed before any value is given; the caller supplies the value with SetAsFloat.
  Q_NotaEntradaAnexos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").DataType = ftFloat;

  cxGridAnexos = Cria<TcxGrid>(this, this, "cxGridAnexos", 0, 40, 700, 320);
  cxGridAnexos->SetAlign(alClient);
  cxGridAnexosDBTV = Cria<TcxGridDBTableView>(this, nullptr, "cxGridAnexosDBTV");
  // The view reads from the window's own data source, which is tied to Q_NotaEntradaAnexos where
  // the members are declared.
  cxGridAnexosDBTV->DBDataController().SetDataSource(&DS_NotaEntradaAnexos);
  cxGridAnexosDBTV->OptionsData = {false, false, false};
  cxGridAnexosDBTV->OptionsView.GroupByBox = false;
  for (const Coluna& c : kColunas) {
    TcxGridColumn* coluna = cxGridAnexosDBTV->CreateColumn();
    coluna->SetName(c.nome);
    coluna->FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->Width = c.largura;
    coluna->Editing = false;
    coluna->Properties.ReadOnly = true;
    // Fills the member named by the table entry. The lines after the loop use two of these
    // members, so a column dropped from kColunas would leave its pointer unset there.
    this->*c.membro = coluna;
  }
  cxGridAnexosDBTVDESCRICAO->Properties.Memo = true;
  cxGridAnexosDBTVNOME_ARQUIVO->Properties.HyperLink = true;
  // The link calls the handler below, which works on the query's current row.
  cxGridAnexosDBTVNOME_ARQUIVO->Properties.OnStartClick = [this](TObject* s) {
    cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
  };
  cxGridAnexos->AddLevel(cxGridAnexosDBTV);
}

// Opens the file of the current row, choosing the table by TIPO. The two tables number their rows
// separately, so the key alone is not enough: 31 with TIPO 'N' reads row 31 of
// NOTA_ENTRADA_ANEXOS, and 31 with TIPO 'T' reads row 31 of TITULO_PAGAR_ANEXOS.
void F::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*) {
  if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
  const TField& anexo = Q_NotaEntradaAnexos.FieldByName("ID_ANEXO");
  // Without a key there is no file to look up, so the click does nothing.
  if (anexo.IsNull()) return;
  const bool daNota = Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() == "N";
  titulos::AbreAnexo(daNota ? kArquivoNota : kArquivoTitulo, "ID_ANEXO", anexo.AsFloat());
}

}  // namespace zumar
