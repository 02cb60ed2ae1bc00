/*
 * Prints the certificate in one pass over the report. The parties are taken from the first row;
 * then each row is printed, its lower-block columns are kept and the report moves on. The page
 * break and the lower block are lambdas that read the page, the kept row and its line at the
 * moment they are called, so these must still describe the row already printed, not the one about
 * to open a page. The observation and a last lower block close the print.
 */
#include "printing/certificates/compact/CertificadoMinduro.h"

#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/FormatDateTime.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"

namespace zumar {
namespace {

constexpr int kLinhaInicial = 11;
constexpr int kLinhasCorpo = 12;
constexpr int kColunaContinua = 124;

struct Partes {
  std::string consignatario;
  std::string remetente;
  std::string embarcador;
};

// Sender and shipper of the first row, or, when the sender is the plant's
// own town, company 3's legal name and the firm's.
Partes LePartes(forms::TQuery& r) {
  Partes partes{Coluna(r, "CONSIGNATARIO"), Coluna(r, "REMETENTE"), Coluna(r, "EMBARCADOR")};
  if (const auto planta = PartesCidadeMinduro(partes.remetente)) {
    partes.remetente = planta->remetente;
    partes.embarcador = planta->embarcador;
  }
  return partes;
}

// The report columns of the lower block, kept from the row printed last.
ColunasLinha LinhaRodape() {
  return ColunasLinha({"NOTAS", "MEIO_TRANSPORTE", "DESTINO", "NUMERO_LACRE"});
}

void ImprimeRodape(TF_CertificadoInspecao& form, const PaginaImpressao& pagina,
                   const Partes& partes, const ColunasLinha& linha) {
  auto& rd = *form.RDprint2;
  // When checked, the two edits replace sender and shipper exactly as typed, blank included; the
  // consignee stays the first row's.
  const bool desdobramento = form.CheckBox2->Checked();
  ImpF(rd, 24, 22, linha["NOTAS"]);
  ImpF(rd, 24, 52, Texto(*form.edSerie));
  ImpF(rd, 24, 76, FormataPeso(pagina.peso, 15));
  ImpF(rd, 24, 97, FormataQuantidade(pagina.quantidade, 10));
  ImpF(rd, 24, 116, TemperaturaImpressa(form));
  ImpF(rd, 26, 86, desdobramento ? Texto(*form.edtRemetente) : partes.remetente);
  ImpF(rd, 27, 86, partes.consignatario);
  ImpF(rd, 28, 86, desdobramento ? Texto(*form.edtEmbarcador) : partes.embarcador);
  ImpF(rd, 29, 29, linha["MEIO_TRANSPORTE"]);
  ImpF(rd, 29, 86, linha["DESTINO"]);
  ImpF(rd, 30, 30, TimeToStr(TDateTime(form.AdrockDateTimeEdit3->Time())));
  ImpF(rd, 30, 86, linha["NUMERO_LACRE"]);
  ImpF(rd, 31, 61, ViasImpressas(form));
  ImprimeDataExtenso(rd, Hoje(), PosicoesData{34, 76, 34, 86, 34, 126}, FormatoAno::DoisDigitos);
}

}  // namespace

void ImprimeCertificadoSanitarioMinduro(TF_CertificadoInspecao*& Form) {
  auto& form = *Form;
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;

  r.First();
  const auto partes = LePartes(r);
  PaginaImpressao pagina{kLinhaInicial, kLinhasCorpo, kLinhaInicial};
  int ultima_linha = 0;
  auto ultima = LinhaRodape();

  const auto rodape = [&] { ImprimeRodape(form, pagina, partes, ultima); };
  const auto quebra = [&] {
    QuebraPagina(rd, pagina, rodape, PosicaoContinua{kColunaContinua, ultima_linha});
  };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra();
    const int l = pagina.linha_atual;
    ImprimeLinhaProduto(rd, r, pagina, ColunasProduto{9, 76, 97, 110, 10});
    // Kept before Next: a break in the next pass prints the lower block while the report already
    // stands on the following row.
    ultima.Guarda(r);
    r.Next();
    ultima_linha = l;
    ++pagina.linha_atual;
    // Consignee and destination print as the report gives them; the call
    // keeps the form's DIVERSOS fields as every routine leaves them.
    VerificaDiversos(form);
  }

  if (LinhasMemo(*form.Memo1) > 0 || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra();
    if (pagina.linha_atual != kLinhaInicial) {
      ImpF(rd, pagina.linha_atual, 9, RepeteCaractere('*', 73), forms::kFonteExpandida);
      ++pagina.linha_atual;
    }
  }

  ImprimeObservacaoMemo(rd, pagina, Texto(*form.Memo1), 9, 252, quebra);
  rodape();
}

}  // namespace zumar
