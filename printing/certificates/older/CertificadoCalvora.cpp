#include "printing/certificates/older/CertificadoCalvora.h"

#include "framework/Rotinas/Rotinas.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"
#include "printing/certificates/older/CertificadoPorNota.h"
#include "printing/common/DadosPlantas.h"
#include "printing/common/RotinasTexto.h"
#include "printing/common/VerificaPedidos.h"

namespace zumar::impressao {
namespace {

constexpr LayoutRodapePorNota kRodapeCalvora{.coluna_quantidade = 97};
constexpr int kLarguraObservacao = 126;
constexpr int kColunaObservacao = 9;

// The memo and the certificate observation of the current row's order.
std::string ObservacaoLinha(TF_CertificadoInspecao& form) {
  return Trim(Texto(*form.Memo1) + " " + Coluna(*form.Q_Relatorio, "OBSERVACAO_CERTIFICADO"));
}

// The block of the current row's order: a row of stars, then "Obs:" and the
// text; empty when there is no text.
std::string BlocoObservacao(TF_CertificadoInspecao& form) {
  const auto texto = ObservacaoLinha(form);
  if (texto.empty()) return {};
  return RepeteTexto("*", kLarguraObservacao) + "Obs:" + texto;
}

// Body lines the block takes: whole slices of 126 characters.
int LinhasObservacao(const std::string& bloco) {
  const auto tamanho = static_cast<int>(Utf8Length(bloco));
  return (tamanho + kLarguraObservacao - 1) / kLarguraObservacao;
}

// The text of the edit when it holds more than blanks, else the column's.
std::string EditOuColuna(const forms::TEdit& edit, const std::string& coluna) {
  auto texto = Texto(edit);
  return Trim(texto).empty() ? coluna : texto;
}

}  // namespace

void ImprimeCertificadoSanitarioCalvora(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;

  VerificaRomaneios();
  AbreConsultaPorNota(r, ConsultaPorNota::ComObservacao);

  PaginaImpressao pagina{kPrimeiraLinhaPorNota, kLinhasCorpoPorNota, kPrimeiraLinhaPorNota};
  int linhas_nota = 0;
  r.First();
  std::string remetente, embarcador;
  const auto planta = LeDadosMinduro();
  if (!planta.cidade.empty() && Coluna(r, "REMETENTE") == planta.cidade) {
    remetente = RazaoSocialEmpresaFixa();
    embarcador = planta.razao_social;
  } else {
    remetente = EditOuColuna(*form.edit_remetente, Coluna(r, "REMETENTE"));
    embarcador = EditOuColuna(*form.edit_embarcador, Coluna(r, "EMBARCADOR"));
  }
  const double data_edit = form.edit_data_emissao->Date();
  const TDateTime emissao = data_edit > 0 ? TDateTime(data_edit) : GetDataServidor();
  double nota_atual = ColunaFloat(r, "NOTAS");
  // The invoice of the rows printed last: a page closed by the change of
  // invoice carries its data, not those of the next invoice's first row.
  DadosNota nota_impressa = LeDadosNota(r);

  const auto rodape = [&](const DadosNota& nota) {
    const auto consignatario = EditOuColuna(*form.edit_consignatario, nota.consignatario);
    ImprimeRodapePorNota(form, kRodapeCalvora, nota,
                         {remetente, consignatario, embarcador, emissao}, pagina);
  };
  // "CONTINUA..." stands under the full body, on line 23.
  const auto quebra = [&] {
    QuebraPagina(
        rd, pagina, [&] { rodape(LeDadosNota(r)); },
        PosicaoContinua{124, pagina.linha_inicial + pagina.linhas_corpo, forms::kFonteNormal});
  };

  while (!r.Eof()) {
    const double nota = ColunaFloat(r, "NOTAS");
    if (nota != nota_atual) {
      auto fechada = nota_impressa;
      fechada.nota = FloatToStr(nota_atual);
      QuebraPagina(
          rd, pagina, [&] { rodape(fechada); }, std::nullopt);
      linhas_nota = 0;
      nota_atual = nota;
    }
    if (pagina.Cheia()) quebra();
    ImprimeLinhaProduto(rd, r, pagina, kCorpoPorNota);
    ++linhas_nota;
    ++pagina.linha_atual;

    // The order's observation goes where its lines just fill the body, or
    // under the invoice's last row; the body is then filled with "X". It is
    // the observation of the order being printed, and when it does not fit
    // what is left of the page it goes on on the next one.
    auto bloco = BlocoObservacao(form);
    const int linhas = LinhasObservacao(bloco);
    const bool cabe_justo =
        pagina.linha_atual - pagina.linha_inicial == pagina.linhas_corpo - linhas;
    const bool fim_nota = ColunaInteger(r, "QTDE_ITEM_NOTA") == linhas_nota;
    if (linhas > 0 && (cabe_justo || fim_nota)) {
      while (!bloco.empty() || !pagina.Cheia()) {
        if (pagina.Cheia()) quebra();
        auto fatia = RetiraFatia(bloco, kLarguraObservacao);
        fatia += RepeteTexto("X", kLarguraObservacao - static_cast<int>(Utf8Length(fatia)));
        ImpF(*form.RDprint1, pagina.linha_atual, kColunaObservacao, TrocaQuebrasLinha(Trim(fatia)));
        ++pagina.linha_atual;
      }
    }

    nota_impressa = LeDadosNota(r);
    r.Next();
    VerificaDiversos(form);
  }

  // Without an observation the body ends with one line of stars.
  if (ObservacaoLinha(form).empty() && !pagina.Cheia() &&
      pagina.linha_atual != pagina.linha_inicial) {
    ImpF(rd, pagina.linha_atual, kColunaObservacao, RepeteCaractere('*', kLarguraObservacao));
    ++pagina.linha_atual;
  }
  rodape(LeDadosNota(r));
}

}  // namespace zumar::impressao
