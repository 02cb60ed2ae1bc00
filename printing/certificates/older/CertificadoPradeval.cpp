/*
 * Prints the report rows as body lines and closes every page with a lower block of shipment data.
 * The entry routine takes the parties and the issue date once, then sends rows, star line and
 * observation lines through one shared page state. When a page is full, a lambda prints the lower
 * block from the row kept last and starts the next page; the last page's block is printed directly
 * at the end.
 */
#include "printing/certificates/older/CertificadoPradeval.h"

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/common/DadosPlantas.h"
#include "printing/common/PassosAntigos.h"

namespace zumar::impressao {
namespace {

// Description takes columns 4 to 53, weight 55 to 64 and quantity 66 to 72, so one column stays
// free between neighbours; widening a field means moving the next one.
constexpr ColunasProduto kCorpo{.descricao = 4,
                                .peso = 55,
                                .quantidade = 66,
                                .natureza = 78,
                                .largura_quantidade = 7,
                                .largura_peso = 10,
                                .largura_descricao = 50,
                                .fonte_descricao = forms::kFonteNormal,
                                .fonte_valores = kFontePadrao};

struct Partes {
  std::string remetente, consignatario;
  TDateTime emissao;
};

std::string EditOuColuna(const forms::TEdit& edit, const std::string& coluna) {
  auto texto = Texto(edit);
  return Trim(texto).empty() ? coluna : texto;
}

// Hides zumar::Escreve within this namespace, which is why the call below must be qualified to
// reach the version that takes a font.
void Escreve(forms::TRDprint& rd, int linha, int coluna, std::string_view texto) {
  zumar::Escreve(rd, linha, coluna, texto, kFontePadrao);
}

// The report columns of the lower block, kept from the row printed last.
ColunasLinha LinhaRodape() {
  return ColunasLinha(
      {"NOTAS", "SIF", "PLACA_VEICULO", "DESTINO", "NUMERO_LACRE", "PONTO_EMBARQUE"});
}

void Rodape(TF_CertificadoInspecao& form, const Partes& partes, const ColunasLinha& linha) {
  auto& rd = *form.RDprint1;
  // Reads the flag at the moment the block prints, so a change between two pages shows in the
  // later block.
  const auto diversos = [&](const std::string& valor) {
    return form.ImprimeDiversos ? std::string("DIVERSOS") : valor;
  };
  Escreve(rd, 24, 12, linha["NOTAS"]);
  Escreve(rd, 24, 45, Texto(*form.edSerie));
  Escreve(rd, 24, 75, TemperaturaImpressa(form));
  Escreve(rd, 26, 18, partes.remetente);
  Escreve(rd, 26, 56, diversos(partes.consignatario));
  const auto planta = LeNomePradeval();
  Escreve(rd, 27, 17, planta + " - SIF " + linha["SIF"]);
  Escreve(rd, 28, 23, planta);
  Escreve(rd, 28, 56, Coluna(*form.Q_Empresa, "NOME_EMPRESA"));
  Escreve(rd, 29, 18, linha["PLACA_VEICULO"]);
  Escreve(rd, 29, 53, diversos(linha["DESTINO"]));
  if (auto hora = HoraLacreLongaImpressa(form)) Escreve(rd, 30, 24, *hora);
  Escreve(rd, 31, 13, linha["NUMERO_LACRE"]);
  if (form.edVias->Value() > 0) Escreve(rd, 32, 55, form.edVias->Text());
  ImpF(rd, 34, 47, Utf8Left(linha["PONTO_EMBARQUE"], 21));
  ImprimeDataExtenso(rd, partes.emissao, {34, 66, 34, 71, 34, 89}, FormatoAno::DoisDigitos,
                     kFontePadrao);
}

}  // namespace

void ImprimeCertificadoSanitarioPradeval(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  auto& rd = *form.RDprint1;
  auto& r = *form.Q_Relatorio;

  // Must exist before the setters below: it has to hold the component's own settings, not these,
  // to put them back on return.
  ConfiguracaoPaginaTemporaria configuracao(rd);
  rd.SetTamanhoQteLinhas(44);
  rd.SetTamanhoQteColunas(94);
  rd.SetFonteTamanhoPadrao(1);

  PaginaImpressao pagina{12, 10, 12};
  r.First();
  Partes partes;
  partes.emissao = DataEmissaoOuFaturamento(form);
  const auto observacao = ObservacaoMemoPedido(form);
  // The parties come from the first row and must be read before the loop moves the cursor; all
  // pages then print the same ones.
  partes.remetente = EditOuColuna(*form.edit_remetente, Coluna(r, "REMETENTE"));
  partes.consignatario = EditOuColuna(*form.edit_consignatario, Coluna(r, "CONSIGNATARIO"));

  int linha_ultima = pagina.linha_inicial;
  auto ultima = LinhaRodape();
  const auto quebra = [&] {
    QuebraPagina(
        rd, pagina, [&] { Rodape(form, partes, ultima); },
        PosicaoContinua{4, linha_ultima + 1, kFontePadrao});
  };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra();
    ImprimeLinhaProduto(rd, r, pagina, kCorpo);
    // Must come before Next: a break at the top of the next pass prints the block of the page just
    // filled, while the cursor already stands on a row of the following page.
    ultima.Guarda(r);
    r.Next();
    linha_ultima = pagina.linha_atual;
    ++pagina.linha_atual;
    VerificaDiversos(form);
  }

  LinhaEstrelasAntiga(rd, pagina, !observacao.empty(), 3, RepeteCaractere('*', 90), kFontePadrao,
                      quebra);
  ImprimeLinhasObservacao(rd, pagina, FatiasObservacaoAntiga(observacao, 86, 3), 4, kFontePadrao,
                          quebra);
  Rodape(form, partes, ultima);
}

}  // namespace zumar::impressao
