#include "host/Uso.h"

namespace zumar::host {
namespace {

struct Comando {
  std::string_view nome;
  std::string_view opcoes;
  std::string_view descricao;
};

constexpr Comando kComandos[] = {
    {"open",
     "finpatch|certpatch [--db ARQUIVO | --pg CONEXÃO] [--as-of DD/MM/AAAA] [--user NOME] "
     "[--language 1|2|3] [--modal|--modeless] [--script ARQUIVO|-] [--windows] "
     "[--screenshot PASTA] [--check-windows]",
     "entrega o banco à biblioteca e abre a sua tela (contratos de câmbio ou ordens de "
     "pagamento); sem --db nem --pg, num banco de demonstração em memória"},
    {"print",
     "EXPORTAÇÃO --out ARQUIVO [--orders N,...] [--set CAMPO=VALOR ...] "
     "[--db ARQUIVO | --pg CONEXÃO]",
     "imprime um certificado ou guia de certpatch em ARQUIVO.txt e ARQUIVO.pdf; sem --orders, "
     "os pedidos de demonstração da planta (601,602; 603 na Bracunha)"},
    {"init-db", "[ARQUIVO | --pg CONEXÃO] [--as-of DD/MM/AAAA]",
     "cria o banco de demonstração do ERP (zumar.db quando nenhum é nomeado)"},
    {"upgrade-db", "(--db ARQUIVO | --pg CONEXÃO)",
     "atualiza o banco do ERP feito por um programa anterior para a versão do esquema deste"},
    {"sql", "(--db ARQUIVO | --pg CONEXÃO) \"COMANDO\"",
     "executa um comando SQL no dialeto Oracle e mostra as linhas com os nomes das colunas"},
    {"exports", "[finpatch|certpatch|ARQUIVO ...]",
     "carrega cada biblioteca e lista as suas exportações"},
    {"codigo", "TEXTO [--banco N] [--modalidade CÓDIGO]",
     "confere uma linha digitável ou código de barras e mostra o que ele traz"},
    {"soap-dump", "[finpatch|certpatch|ARQUIVO ...] [--methods|--fields]",
     "mostra o que cada biblioteca registrou dos contratos SOAP"},
};

const Comando* Procura(std::string_view nome) {
  for (const auto& comando : kComandos)
    if (comando.nome == nome) return &comando;
  return nullptr;
}

std::string Linha(const Comando& comando) {
  return "zumar-host " + std::string(comando.nome) + " " + std::string(comando.opcoes);
}

}  // namespace

std::string UsoDoComando(std::string_view nome) {
  const auto* comando = Procura(nome);
  return comando ? "uso: " + Linha(*comando) + "\n" : std::string();
}

std::string UsoGeral() {
  std::string texto;
  for (const auto& comando : kComandos)
    texto += (texto.empty() ? "uso: " : "     ") + Linha(comando) + "\n";
  return texto + "     zumar-host --help\n";
}

std::string Ajuda() {
  std::string texto =
      "zumar-host: o programa que carrega finpatch e certpatch e lhes entrega o "
      "banco do ERP.\n\n";
  for (const auto& comando : kComandos) {
    texto += "  " + Linha(comando) + "\n      " + std::string(comando.descricao) + "\n";
  }
  return texto;
}

int RecusaUso(std::FILE* erros, std::string_view comando, std::string_view motivo) {
  std::fprintf(erros, "zumar-host: %.*s\n%s", static_cast<int>(motivo.size()), motivo.data(),
               UsoDoComando(comando).c_str());
  return 2;
}

std::string OpcaoDesconhecida(std::string_view opcao) {
  if (opcao.starts_with("-")) return "opção desconhecida: " + std::string(opcao);
  return "argumento a mais: \"" + std::string(opcao) + "\"";
}

std::string FaltaValor(std::string_view opcao) {
  return "falta o valor de " + std::string(opcao);
}

bool BancoNomeado::Le(const std::vector<std::string>& argumentos, std::size_t& i) {
  const auto& opcao = argumentos[i];
  if (opcao != "--db" && opcao != "--pg") return false;
  if (i + 1 >= argumentos.size() || argumentos[i + 1].starts_with("--"))
    throw ErroDeUso(FaltaValor(opcao));
  if (arquivo || servidor)
    throw ErroDeUso("um banco só: --db ARQUIVO ou --pg CONEXÃO, não os dois nem duas vezes");
  if (opcao == "--db")
    arquivo = argumentos[++i];
  else
    servidor = argumentos[++i];
  return true;
}

std::string BancoNaoEncontrado(const std::filesystem::path& caminho) {
  return "Banco de dados não encontrado: " + caminho.string() + " (zumar-host init-db " +
         caminho.string() + " cria um banco de demonstração)";
}

}  // namespace zumar::host
