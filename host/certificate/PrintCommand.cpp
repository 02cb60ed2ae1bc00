/*
 * Turns a print command into pages on disk. ComandoImprime parses the arguments, opens the
 * database, checks the orders, loads the library and resolves the routine, which it hands to
 * ExecutaImpressao. That function prepares a form inside a transaction, lets the routine write
 * into the form's report, saves the report as text and PDF, and commits last. Wrong arguments and
 * unknown orders are refused before the library is loaded. The library, its console hook and the
 * connection depend on each other, so the order in which they are declared and released matters.
 */
#include "host/certificate/PrintCommand.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "erp/ErpDatabase.h"
#include "erp/SchemaVersion.h"
#include "host/HostConnection.h"
#include "host/LocalSymbol.h"
#include "host/PluginLibrary.h"
#include "host/ServerConnection.h"
#include "host/Uso.h"
#include "host/certificate/HostForms.h"
#include "platform/base/Exceptions.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Postgres.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"

namespace zumar::host {
namespace {

// The host's own name for its connection, apart from the library's.
constexpr std::string_view kBaseHost = "Host_Base";

// Rolls back unless committed.
class TransacaoHost {
 public:
  // Joins a transaction that is already open instead of starting a second one. In that case
  // propria_ stays false, and both the commit and the rollback are left to whoever opened it.
  explicit TransacaoHost(TDatabase& base) : base_(base) {
    if (!base_.InTransaction()) {
      base_.StartTransaction();
      propria_ = true;
    }
  }
  ~TransacaoHost() {
    // Runs on each exit that did not reach Confirma, including an exception from the routine or
    // from writing the files. InTransaction is asked again because the transaction may have ended
    // in the meantime.
    if (propria_ && base_.InTransaction()) {
      try {
        base_.Rollback();
      } catch (...) {  // a destructor never throws; the connection reports it next time
      }
    }
  }
  void Confirma() {
    // If Commit throws, propria_ is still true, so the destructor rolls back whatever is still
    // open.
    if (propria_) base_.Commit();
    propria_ = false;
  }

 private:
  TDatabase& base_;
  bool propria_ = false;
};

void GravaTexto(const std::filesystem::path& arquivo, const std::string& texto) {
  // Binary mode keeps the line ends and form feeds exactly as rendered. An existing file of that
  // name is replaced.
  std::ofstream saida(arquivo, std::ios::binary);
  saida << texto;
  if (!saida) throw std::runtime_error("Não foi possível gravar " + arquivo.string());
}

std::filesystem::path ComExtensao(const std::filesystem::path& base, const char* extensao) {
  // The extension is appended, not substituted: "lote.7" becomes "lote.7.txt", where
  // replace_extension would have dropped the ".7".
  return std::filesystem::path(base.string() + extensao);
}

ResultadoImpressao Grava(const TextReport& relatorio, const std::filesystem::path& saida) {
  ResultadoImpressao resultado{relatorio.Paginas(), ComExtensao(saida, ".txt"),
                               ComExtensao(saida, ".pdf")};
  // The text goes first, so when it cannot be written the exception leaves before the PDF is
  // started.
  GravaTexto(resultado.texto, RenderizaTexto(relatorio));
  GravaPdf(relatorio, resultado.pdf);
  return resultado;
}

// Reads a comma-separated list, keeping the order of first mention: "602,601,602" gives 602, 601.
// One bad item refuses the whole list.
std::vector<std::int64_t> LeListaPedidos(const std::string& texto) {
  std::vector<std::int64_t> pedidos;
  std::size_t inicio = 0;
  // The test is <= so that the empty item after a final comma is still looked at: "601," has size
  // 4, the second pass starts at 4, finds an empty item and throws. An empty text is refused the
  // same way.
  while (inicio <= texto.size()) {
    auto fim = texto.find(',', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const auto item = texto.substr(inicio, fim - inicio);
    std::size_t lidos = 0;
    long long valor = 0;
    try {
      valor = std::stoll(item, &lidos);
    } catch (const std::exception&) {
      lidos = 0;
    }
    // stoll stops at the first character it cannot use, so the count of characters read must match
    // the item: "60x" reads 2 of 3 and is refused. An item that does not parse or overflows
    // arrives here with lidos at 0.
    if (item.empty() || lidos != item.size() || valor <= 0) {
      throw std::invalid_argument("pedido inválido em --orders: \"" + item + "\"");
    }
    // An order named twice is printed once.
    if (std::find(pedidos.begin(), pedidos.end(), valor) == pedidos.end()) pedidos.push_back(valor);
    inicio = fim + 1;
  }
  return pedidos;
}

// The library's console (its review entry point) writes each message box the
// routine shows to the error stream, so a user of the command reads the
// message the form would have shown before the print is called off.
class ConsoleBiblioteca {
 public:
  using Funcao = void (*)(int operacao, const char* texto,
                          void (*saida)(const char* linha, void* contexto), void* contexto);

  void Instala(const PluginLibrary& biblioteca) {
    // The symbol may be absent; funcao_ then stays null and the print goes on without the hook.
    funcao_ = reinterpret_cast<Funcao>(FindLocalSymbol(biblioteca.path(), "zumar_host_console"));
    if (funcao_ != nullptr) funcao_(1, nullptr, Escreve, stderr);
  }
  void Retira() {
    // Clearing the pointer makes a second call harmless, which matters because the destructor
    // calls this again after an explicit withdrawal.
    if (funcao_ != nullptr) funcao_(0, nullptr, nullptr, nullptr);
    funcao_ = nullptr;
  }
  ~ConsoleBiblioteca() { Retira(); }

 private:
  static void Escreve(const char* linha, void* contexto) {
    std::fprintf(static_cast<std::FILE*>(contexto), "zumar-host: %s\n", linha);
  }
  Funcao funcao_ = nullptr;
};

// The system's text for a database error (ZUMAR.PKG_ERRO.MENSAGEM_ERRO);
// nothing when it has none or cannot be read.
std::optional<std::string> MensagemDoSistema(const ZumarConnection& conexao,
                                             const std::string& mensagem) {
  try {
    // Opens its own database object on the same connection. It has to be called after the failed
    // print was rolled back, since PostgreSQL refuses further statements in a transaction that has
    // failed.
    TDatabase base(kBaseHost);
    base.SetConnection(&conexao);
    TQuery q(kBaseHost);
    q.SQL.Add("select ZUMAR.pkg_erro.mensagem_erro(:1) mensagem from dual");
    q.ParamByName("1").SetAsString(mensagem);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("mensagem").IsNull()) return std::nullopt;
    return q.FieldByName("mensagem").AsString();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The first order of the list that is no order of the database, if any.
std::optional<std::int64_t> PedidoInexistente(const ZumarConnection& conexao,
                                              const std::vector<std::int64_t>& pedidos) {
  HostConnection host(conexao);
  for (const auto pedido : pedidos) {
    // The order number is bound as a parameter. The search stops at the first one without a row,
    // so a single missing order is named even when several are.
    if (!host.Valor("SELECT 1 FROM ZUMAR_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
                    {{"PEDIDO", pedido}}))
      return pedido;
  }
  return std::nullopt;
}

}  // namespace

bool ExportacaoAvulsa(std::string_view exportacao) {
  return exportacao == "ex_impressao_certificado_sanitario_avulso_calvora" ||
         exportacao == "ex_impressao_guia_transito_avulso_calvora";
}

std::vector<std::int64_t> PedidosDemonstracao(std::string_view exportacao) {
  // The search is case-sensitive, hence the two spellings of the name.
  if (exportacao.find("bracunha") != std::string_view::npos ||
      exportacao.find("Bracunha") != std::string_view::npos) {
    return {603};
  }
  return {601, 602};
}

// Runs preparation, routine and file writing under one transaction. The locals unwind in reverse:
// the form goes first, then the transaction rolls back if unconfirmed, then the database object it
// refers to.
ResultadoImpressao ExecutaImpressao(const ZumarConnection& conexao, const PedidoImpressao& pedido,
                                    const RotinaHost& rotina,
                                    std::function<void(const std::string&)> caixa_erro) {
  TDatabase base(kBaseHost);
  base.SetConnection(&conexao);
  TransacaoHost transacao(base);
  EscolhaImpressao escolha;
  escolha.pedidos =
      pedido.pedidos.empty() ? PedidosDemonstracao(pedido.exportacao) : pedido.pedidos;
  escolha.numero_certificado = pedido.numero_certificado;
  // The document kind follows from the export's name: "ex_impressao_guia_transito_avulso_calvora"
  // contains "guia" and gives 0, a name without it gives 1.
  escolha.documento = pedido.exportacao.find("guia") != std::string::npos ||
                              pedido.exportacao.find("Guia") != std::string::npos
                          ? 0
                          : 1;
  ResultadoImpressao resultado;
  if (ExportacaoAvulsa(pedido.exportacao)) {
    CertificadoInspecaoAvulsaHost form(kBaseHost);
    form.rdprint1.CaixaErro = caixa_erro;
    PreparaCertificadoAvulso(form, escolha);
    // Must follow the preparation, so that the values the user gave replace the prepared ones and
    // not the reverse.
    AplicaCampos(form, pedido.campos);
    TF_CertificadoInspecaoAvulsa* variavel = &form;
    rotina.avulsa(variavel);
    // The report belongs to the form, so it has to be written out before this block ends and the
    // form is destroyed.
    resultado = Grava(form.relatorio, pedido.saida);
  } else {
    CertificadoInspecaoHost form(kBaseHost);
    form.rdprint1.CaixaErro = caixa_erro;
    form.rdprint2.CaixaErro = caixa_erro;
    PreparaCertificado(form, escolha);
    AplicaCampos(form, pedido.campos);
    TF_CertificadoInspecao* variavel = &form;
    rotina.certificado(variavel);
    resultado = Grava(form.relatorio, pedido.saida);
  }
  // Reached only when both files were written; a failure to write them leaves the database as it
  // was.
  transacao.Confirma();
  return resultado;
}

int ComandoImprime(const std::vector<std::string>& argumentos) {
  PedidoImpressao pedido;
  bool tem_saida = false;
  std::vector<std::string> definicoes;
  BancoNomeado nomeado;
  try {
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
      const auto& a = argumentos[i];
      // The database options get the first look at each argument; what they do not take falls
      // through to the tests below.
      if (nomeado.Le(argumentos, i)) continue;
      const bool com_valor = a == "--orders" || a == "--set" || a == "--out";
      // Checked before the index moves on, so argumentos[++i] below cannot run past the end. The
      // value itself is taken as it stands, even when it starts with "--".
      if (com_valor && i + 1 >= argumentos.size()) throw ErroDeUso(FaltaValor(a));
      if (a == "--orders") {
        try {
          // A repeated --orders replaces the earlier list, whereas each --set is added to the ones
          // before it.
          pedido.pedidos = LeListaPedidos(argumentos[++i]);
        } catch (const std::invalid_argument& erro) {
          throw ErroDeUso(erro.what());
        }
      } else if (a == "--set") {
        definicoes.push_back(argumentos[++i]);
      } else if (a == "--out") {
        pedido.saida = argumentos[++i];
        tem_saida = true;
      } else if (pedido.exportacao.empty() && !a.starts_with("--")) {
        // The first bare word names the export. A second one finds exportacao filled and is
        // refused as an unknown option.
        pedido.exportacao = a;
      } else {
        throw ErroDeUso(OpcaoDesconhecida(a));
      }
    }
  } catch (const ErroDeUso& erro) {
    return RecusaUso(stderr, "print", erro.what());
  }
  const auto& arquivo_base = nomeado.arquivo;
  const auto& servidor = nomeado.servidor;
  if (pedido.exportacao.empty())
    return RecusaUso(stderr, "print", "falta a impressão (zumar-host exports certpatch as lista)");
  if (!tem_saida) return RecusaUso(stderr, "print", "falta --out ARQUIVO");
  if (arquivo_base && !std::filesystem::exists(*arquivo_base)) {
    std::fprintf(stderr, "zumar-host: %s\n", BancoNaoEncontrado(*arquivo_base).c_str());
    return 2;
  }

  const auto& esperadas = ExpectedExports("certpatch");
  // The prefix test comes on top of the list so that entry points such as DBSync or LibExit, which
  // have another signature, can never be run as a print.
  if (pedido.exportacao.rfind("ex_", 0) != 0 ||
      std::find(esperadas.begin(), esperadas.end(), pedido.exportacao) == esperadas.end()) {
    std::fprintf(stderr, "zumar-host: \"%s\" não é uma impressão de certpatch\n",
                 pedido.exportacao.c_str());
    return 2;
  }
  try {
    for (const auto& definicao : definicoes) {
      // Fields are read only now because the form they belong to depends on the export, which had
      // to be validated first.
      pedido.campos.push_back(LeCampo(definicao, ExportacaoAvulsa(pedido.exportacao)));
    }
  } catch (const std::invalid_argument& erro) {
    std::fprintf(stderr, "zumar-host: %s\n", erro.what());
    return 2;
  }
  // The library stays loaded until the handlers below are done: an exception
  // thrown by its routine carries code of the library.
  std::optional<PluginLibrary> biblioteca;
  // Declared after biblioteca and therefore destroyed before it: the destructor calls a function
  // inside the library, which must still be loaded.
  ConsoleBiblioteca console;
  try {
    // On the server the connection is the host's own; the ERP is already there.
    std::optional<ServerConnection> conexao_servidor;
    std::optional<erp::ErpDatabase> banco;
    if (servidor) {
      conexao_servidor.emplace(*servidor);
      NomeiaSessao(conexao_servidor->handle(), "certpatch");
      erp::CheckErpSchema(*db::StartPostgres(conexao_servidor->handle()));
    } else {
      banco.emplace(arquivo_base ? erp::ErpDatabase::Open(*arquivo_base)
                                 : erp::ErpDatabase::InMemory(true));
      banco->RefuseReadOnly();
    }
    // Borrows the handle of whichever of the two optionals was filled. Both are declared earlier
    // in the block, so they outlive it.
    ZumarConnection conexao = conexao_servidor
                                  ? ZumarConnection{ZumarPostgreSQL, conexao_servidor->handle()}
                                  : ZumarConnection{ZumarSQLite, banco->handle()};
    // An order that is not in the database is refused before anything is
    // printed or stamped: the print covers the orders asked for, or none.
    if (const auto ausente = PedidoInexistente(conexao, pedido.pedidos.empty()
                                                            ? PedidosDemonstracao(pedido.exportacao)
                                                            : pedido.pedidos)) {
      std::fprintf(stderr, "zumar-host: Pedido %lld não encontrado.\n",
                   static_cast<long long>(*ausente));
      return 2;
    }
    auto& certpatch = biblioteca.emplace(PluginBesideExecutable("certpatch"));
    console.Instala(certpatch);
    // The library receives the connection before its print routine is resolved and run. conexao
    // lives until the end of the try block, past the LibExit call.
    certpatch.Resolve<DBSyncFn>("DBSync")(0, &conexao, 0);
    RotinaHost rotina;
    if (ExportacaoAvulsa(pedido.exportacao)) {
      rotina.avulsa = certpatch.Resolve<PrintCertificadoAvulsaFn>(pedido.exportacao);
    } else {
      rotina.certificado = certpatch.Resolve<PrintCertificadoFn>(pedido.exportacao);
    }
    ResultadoImpressao resultado;
    try {
      resultado = ExecutaImpressao(conexao, pedido, rotina, [](const std::string& m) {
        std::fprintf(stderr, "zumar-host: %s\n", m.c_str());
      });
    } catch (const EDatabaseError& erro) {
      // The print was undone whole; the user reads what the system says of
      // the database's refusal (another station holding the orders' lots),
      // then the technical text.
      if (const auto texto = MensagemDoSistema(conexao, erro.what())) {
        std::fprintf(stderr, "zumar-host: %s\n", texto->c_str());
      }
      // Rethrows the original error, so the outer handler prints the technical text and returns 1.
      throw;
    }
    std::printf("%d página(s): %s, %s\n", resultado.paginas, resultado.texto.c_str(),
                resultado.pdf.c_str());
    // The hook is taken out while the library is still in working order, before LibExit; the
    // destructor then finds nothing to do.
    console.Retira();
    certpatch.Resolve<LibExitFn>("LibExit")();
    return 0;
  } catch (const EAbort&) {
    // A silent abort gets this fixed line instead of the exception's own text.
    std::fprintf(stderr, "zumar-host: impressão cancelada\n");
    return 1;
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "zumar-host: %s\n", erro.what());
    return 1;
  }
}

}  // namespace zumar::host
