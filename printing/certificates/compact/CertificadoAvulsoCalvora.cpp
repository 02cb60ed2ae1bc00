#include "printing/certificates/compact/CertificadoAvulsoCalvora.h"

#include <optional>
#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RotinasTexto.h"

namespace zumar {
namespace {

constexpr int kLinhaInicial = 11;
constexpr int kLinhasCorpo = 12;
constexpr int kLarguraObservacao = 126;

// The parties read once, before the items.
struct Partes {
  std::string consignatario;
  std::string destino;
  std::string remetente;
  std::string embarcador;
};

void ImprimeRodape(TF_CertificadoInspecaoAvulsa& form, const PaginaImpressao& pagina,
                   const Partes& partes) {
  auto& rd = *form.RDprint1;
  const auto origem = Texto(*form.Edit14);
  ImpF(rd, 24, 22, Texto(*form.Edit8));
  ImpF(rd, 24, 52, Texto(*form.Edit9));
  ImpF(rd, 24, 76, FormataPeso(pagina.peso, 15));
  ImpF(rd, 24, 97, FormataQuantidade(pagina.quantidade, 10));
  ImpF(rd, 24, 116, Texto(*form.Edit10) + " " + Texto(*form.Edit11));
  ImpF(rd, 26, 86, partes.remetente);
  ImpF(rd, 27, 86, partes.consignatario);
  ImpF(rd, 28, 86, partes.embarcador);
  ImpF(rd, 28, 36, origem);
  ImpF(rd, 29, 29, Texto(*form.Edit3));
  ImpF(rd, 29, 86, partes.destino);
  ImpF(rd, 30, 30, Texto(*form.Edit5));
  ImpF(rd, 30, 86, Texto(*form.Edit6) + " / " + origem);
  ImpF(rd, 31, 61, Texto(*form.Edit7));
  ImprimeDataExtenso(rd, Hoje(), PosicoesData{34, 76, 34, 86, 34, 126}, FormatoAno::DoisDigitos);
}

}  // namespace

void ImprimeCertificadoSanitarioAvulsoCalvora(TF_CertificadoInspecaoAvulsa*& Form) {
  auto& form = *Form;
  auto& rd = *form.RDprint1;
  auto& itens = *form.Q_Certificado_Avulsa;

  auto observacao = Trim(Texto(*form.Memo1));
  PaginaImpressao pagina{kLinhaInicial, kLinhasCorpo, kLinhaInicial};
  itens.First();
  const Partes partes{Texto(*form.Edit2), Texto(*form.Edit4), Texto(*form.Edit13),
                      Texto(*form.Edit15)};

  int pagina_atual = 1;
  // Where the last item was printed: its page and line.
  int pagina_item = 0;
  int linha_item = 0;
  const auto rodape = [&] { ImprimeRodape(form, pagina, partes); };
  const auto quebra = [&] {
    std::optional<PosicaoContinua> continua;
    if (pagina_item == pagina_atual) continua = PosicaoContinua{124, linha_item};
    QuebraPagina(rd, pagina, rodape, continua);
    ++pagina_atual;
  };

  while (!itens.Eof()) {
    if (pagina.Cheia()) quebra();
    const int l = pagina.linha_atual;
    ImprimeLinhaProduto(rd, itens, pagina, ColunasProduto{9, 76, 97, 110, 10},
                        NomesProduto{"DESCRICAO", "PESO", "VOLUME", "NATUREZA"});
    itens.Next();
    pagina_item = pagina_atual;
    linha_item = l;
    ++pagina.linha_atual;
  }

  if (pagina.Cheia()) quebra();
  if (pagina.linha_atual != kLinhaInicial) {
    ImpF(rd, pagina.linha_atual, 9, RepeteCaractere('*', 73), forms::kFonteExpandida);
    ++pagina.linha_atual;
  }

  // The observation, then "X" lines to the end of the body; an empty one is
  // all "X".
  while (!observacao.empty() || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra();
    ImprimeFatiaPreenchida(rd, pagina, observacao, kLarguraObservacao, 9);
  }
  rodape();
}

}  // namespace zumar
