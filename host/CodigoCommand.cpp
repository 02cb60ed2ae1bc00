#include "host/CodigoCommand.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "finance/modalities/AnaliseCodigo.h"
#include "host/Uso.h"
#include "platform/base/Convert.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"

namespace zumar::host {
namespace {

int UsageCodigo(std::string_view motivo) {
  return RecusaUso(stderr, "codigo", motivo);
}

// Message texts carry the system's \r and \r\n line breaks; a terminal wants \n.
std::string Linhas(std::string_view texto) {
  std::string out;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r') {
      out += '\n';
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      out += texto[i];
    }
  }
  return out;
}

}  // namespace

int RunCodigo(const std::vector<std::string>& args) {
  PedidoAnalise pedido;
  bool tem_texto = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if ((arg == "--banco" || arg == "--modalidade") && i + 1 >= args.size()) {
      return UsageCodigo(FaltaValor(arg));
    } else if (arg == "--banco") {
      int banco = 0;
      if (!TryStrToInt(args[++i], banco))
        return UsageCodigo("banco inválido em --banco: \"" + args[i] + "\" (um número)");
      pedido.banco = banco;
    } else if (arg == "--modalidade") {
      pedido.modalidade = args[++i];
    } else if (!tem_texto && arg.rfind("--", 0) != 0) {
      pedido.texto = arg;
      tem_texto = true;
    } else {
      return UsageCodigo(OpcaoDesconhecida(arg));
    }
  }
  if (!tem_texto) return UsageCodigo("falta o código ou a linha digitável");
  pedido.hoje = SystemNow();

  const AnaliseCodigo a = AnalisaCodigo(pedido);
  std::printf("tipo: %s\n", a.tipo == TipoCodigo::Boleto ? "boleto" : "conta/tributo");
  std::printf("código de barras: %s\n", a.codigo_barras.c_str());
  std::printf("linha digitável: %s\n", a.linha_digitavel.c_str());
  if (a.valor) std::printf("valor: %s\n", FormatFloat("##,###,##0.00", *a.valor).c_str());
  if (a.vencimento) std::printf("vencimento: %s\n", DateToStr(*a.vencimento).c_str());
  if (a.mensagem) {
    std::printf("%s\n", Linhas(a.mensagem->texto).c_str());
    return 1;
  }
  std::printf("OK\n");
  return 0;
}

}  // namespace zumar::host
