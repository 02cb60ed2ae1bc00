#pragma once
// The compact transit guide: one engine for eight plants, each a constant row
// of layout values plus its lower block. The engine fixes the consignee,
// destination and (for some plants) sender, shipper and issue date from the
// first report row, stamps the entry lots of the whole selection, prints one
// body line per row of Q_Relatorio page by page, hands the row's values back
// to the form after each line (then VerificaDiversos), prints the observation
// area in the plant's style and closes each page with the plant's lower block.
//
// The routine runs inside the host's print call and transaction; it neither
// opens nor closes the report and never ejects the last page. Nothing is
// caught: database and dataset errors reach the host. Report refusals are the
// component's own and do not stop the print.

#include <string>
#include <string_view>

#include "platform/base/TDateTime.h"
#include "printing/common/PassosImpressao.h"
#include "zumar/certificate_forms.h"

namespace zumar::impressao {

// Where the consignee fixed before the first body line comes from.
enum class RegraConsignatario {
  PrimeiraLinha,   // CONSIGNATARIO of the first row
  EditPreenchido,  // edit_consignatario as typed when its trimmed text is not empty
  EditAparado      // the trimmed edit_consignatario when not empty
};

enum class EstiloObservacao {
  Juntada,     // edObsGeral, Memo1 and DBMemo1 joined, cut in slices, body filled with '*'
  LinhasMemo,  // an asterisk line, then Memo1's lines led by "OBS : "
};

struct GuiaCompacta;
using RodapeCompacto = void (*)(GuiaCompacta& guia);

// One plant's layout. Columns are final print columns.
struct LayoutGuiaCompacta {
  std::string_view nome;
  int linha_inicial;  // S: first body line
  int linhas_corpo;   // N: body lines per page
  // A row starts a new page once this many body lines are used (N, except
  // where a second line per row must still fit on the page).
  int quebra_linhas;
  int coluna_descricao, coluna_peso, coluna_quantidade, coluna_natureza;
  RegraConsignatario consignatario;
  bool remetente_embarcador_data;  // sender, shipper and issue date fixed at the start
  EstiloObservacao estilo;
  int largura_observacao;   // joined: slice width W; memo lines: asterisk count A
  int coluna_asteriscos;    // memo lines: X
  int limite_asteriscos;    // memo lines: T
  int coluna_linhas_memo;   // memo lines: Y
  int coluna_continua;      // K; 0 prints no "CONTINUA..."
  bool observacao_so_memo;  // the joined observation takes Memo1 alone
  bool linha_validade;      // a production and expiry line under a row when CheckBox1 is ticked
  RodapeCompacto rodape;
  // The first line of the block that will close the pages, when it can stand
  // higher than the body's last line: the body then ends above it.
  int (*primeira_linha_rodape)(TF_CertificadoInspecao& form) = nullptr;
};

// The working values of one print, which the lower blocks read. The blocks
// take the report's values from `linha`, the row printed last: at a page
// break the report has already moved on to the row that opens the next page,
// whose load may be another vehicle's.
struct GuiaCompacta {
  TF_CertificadoInspecao& form;
  const LayoutGuiaCompacta& layout;
  PaginaImpressao pagina;
  std::string consignatario;
  std::string destino;
  std::string remetente;
  std::string embarcador;
  TDateTime data_emissao;
  int quebras = 0;  // page breaks so far, the one being made included
  // While a block closes a page that the next one continues ("CONTINUA..."
  // follows it on the page).
  bool pagina_continua = false;
  ColunasLinha linha{"NOTAS",
                     "PONTO_EMBARQUE",
                     "MARCA",
                     "REMETENTE",
                     "EMBARCADOR",
                     "ESTABELECIMENTO_ORIGEM",
                     "SIF",
                     "PLACA_VEICULO",
                     "MEIO_TRANSPORTE",
                     "DESTINO",
                     "NUMERO_LACRE",
                     "CIDADE",
                     "OBSERVACAO_CERTIFICADO",
                     "HORA_LACRE",
                     "DATA_EMISSAO"};
};

// Prints the whole guide on form.RDprint1.
void ImprimeGuiaCompacta(TF_CertificadoInspecao& form, const LayoutGuiaCompacta& layout);

// ---- Items of the plants' own lower blocks ---------------------------------
// An edit counts as empty only when it holds no character at all.

// edtRemetente when CheckBox2 is checked, else the print's sender.
std::string RemetenteRodape(const GuiaCompacta& guia);
// edtEmbarcador when CheckBox2 is checked, else the print's shipper.
std::string EmbarcadorRodape(const GuiaCompacta& guia);
// edit_consignatario when not empty, else the print's consignee.
std::string ConsignatarioRodape(const GuiaCompacta& guia);
// edit_destino when not empty, else DESTINO of the row printed last.
std::string DestinoRodape(const GuiaCompacta& guia);
// edtEstabelecimentoOrigem when CheckBox2 is checked; else
// ESTABELECIMENTO_ORIGEM when not empty, else MARCA + " - S.I.F " + SIF.
std::string OrigemRodape(const GuiaCompacta& guia);
// "RODOVIARIO - " + PLACA_VEICULO.
std::string TransporteRodape(const GuiaCompacta& guia);
// The page's weight total, ",0.000" right-aligned in 15 columns.
std::string PesoRodape(const GuiaCompacta& guia);
// The page's quantity total with `mascara`, right-aligned in 9 columns.
std::string QuantidadeRodape(const GuiaCompacta& guia, std::string_view mascara);
// `cidade` right-aligned in 24 columns.
std::string CidadeRodape(std::string_view cidade);
// Writes the seal time (TimeToStr) when the seal time is not zero.
void ImprimeHoraLacre(const GuiaCompacta& guia, int linha, int coluna);
// Closes and reopens Q_SIF, as the blocks that list or refresh it do.
void ReabreSif(GuiaCompacta& guia);

}  // namespace zumar::impressao
