// The attachments of a payable on the demo database: title 3 has attachment
// 1 ("ct_4410.txt"), title 8 (a due date of entry note 502) attachment 2,
// note 502 its own file. The desktop is replaced by a list of what it was
// asked to open, and the user's private folder lives under a folder of the
// test's own.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "finance/payables/Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "finance/payables/tests/Titulos.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

namespace fs = std::filesystem;

std::string Conteudo(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Anexos : public Titulos {
 protected:
  Anexos() {
    SetDesktopOpener([this](const fs::path& p) { abertos.push_back(p); });
  }
  ~Anexos() override { SetDesktopOpener({}); }

  // Payable `chave` as the detail shows it, its attachments opened.
  TF_Titulo_Pagar_Detalhe& Detalhe(double chave) {
    TF_Titulo_Pagar& l = Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    Reabre(d, chave);
    return d;
  }
  static void Reabre(TF_Titulo_Pagar_Detalhe& d, double chave) {
    TQuery& q = *d.Q_TituloPagarAnexos;
    q.Close();
    q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(chave);
    q.Open();
  }
  // A file of the user's to attach.
  fs::path Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = raiz / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p;
  }
  void NoDialogo(const std::function<void(TF_Titulo_Pagar_Detalhe_Anexos&)>& acao) {
    usuario.OnModal("TF_Titulo_Pagar_Detalhe_Anexos", [this, acao](TCustomForm& f) {
      auto& dialogo = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f);
      acao(dialogo);
      if (dialogo.ModalResult() == mrNone) {
        usuario.Answer(mrNo);
        user::Click(dialogo.B_Sair);
      }
    });
  }
  std::string Anexo(int id, const char* coluna) {
    return Banco(std::string("SELECT ") + coluna +
                 " FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = " +
                 std::to_string(id));
  }
  void Guarda(int id, int titulo, const std::string& nome, const std::string& conteudo) {
    fixture.Exec(
        "INSERT INTO ZUMAR_FIN__TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, "
        "SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (" +
        std::to_string(id) + ", " + std::to_string(titulo) + ", 'X', '" + nome + "', CAST('" +
        conteudo + "' AS BLOB))");
  }
  fs::path Privada() const { return fs::path(GetDiretorioTemp()); }
  std::string Ultima() {
    return usuario.MessageTexts().empty() ? "" : usuario.MessageTexts().back();
  }

  const fs::path& raiz = temporaria.raiz();
  std::vector<fs::path> abertos;
};

TEST_F(Anexos, TheCopyTakesOnlyTheLastComponentOfTheStoredName) {
  struct Caso {
    const char* name;
    const char* nome;
    const char* copia;
    bool aberto;  // handed to the desktop
  };
  const Caso casos[] = {
      {"climbing path", "../../x.sh", "x.sh", false},
      {"windows path", "C:\\\\docs\\\\a.pdf", "a.pdf", true},
      {"drive only", "C:b.pdf", "b.pdf", true},
      {"absolute path", "/etc/passwd", "passwd", true},
      {"dot dot", "..", "anexo_90", true},
      {"empty", "", "anexo_90", true},
      {"control character", "a' || char(10) || 'b.txt", "anexo_90", true},
      {"launcher", "abrir.desktop", "abrir.desktop", false},
      {"launcher with a trailing blank", "x.desktop ", "x.desktop ", false},
      {"script with a trailing dot", "run.sh.", "run.sh.", false},
      {"script with trailing dots and blanks", "run.SH . .", "run.SH . .", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec("DELETE FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = 90");
    Guarda(90, 3, c.nome, "conteudo");
    abertos.clear();
    usuario.ClearMessages();
    const fs::path copia = titulos::AbreAnexo(
        "SELECT NOME_ARQUIVO, ARQUIVO FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS WHERE "
        "ID_TITULO_PAGAR_ANEXOS = :ID",
        "ID", 90);
    EXPECT_EQ(copia, Privada() / c.copia);
    EXPECT_EQ(Conteudo(copia), "conteudo");
    struct stat info {};
    ASSERT_EQ(lstat(copia.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(abertos, c.aberto ? std::vector<fs::path>{copia} : std::vector<fs::path>{});
    if (!c.aberto) EXPECT_NE(Ultima().find("é um programa e não será aberto"), std::string::npos);
  }
}

TEST_F(Anexos, AProgramIsKnownByItsContentToo) {
  struct Caso {
    const char* name;
    std::string_view conteudo;
    bool programa;
  };
  const Caso casos[] = {
      {"script", "#!/bin/sh\nrm -rf ~\n", true},
      {"ELF",
       "\x7f"
       "ELF\x02\x01",
       true},
      {"MZ", "MZ\x90\x00", true},
      {"desktop entry", "[Desktop Entry]\nType=Application\nExec=sh -c x\n", true},
      {"desktop entry after comments", "# nota\n\n[Desktop Entry]\r\nExec=x\r\n", true},
      {"desktop entry after a byte order mark", "\xEF\xBB\xBF[Desktop Entry]\nExec=x\n", true},
      {"text", "Conhecimento de transporte", false},
      {"the header quoted inside a line", "veja: [Desktop Entry] no manual", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(titulos::ArquivoDePrograma("leia.txt", c.conteudo), c.programa);
  }
}

TEST_F(Anexos, ALinkPlantedUnderTheNameIsReplacedNotFollowed) {
  const fs::path alvo = Arquivo("alvo.txt", "intocado");
  fs::create_symlink(alvo, Privada() / "ct_4410.txt");
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
  EXPECT_EQ(Conteudo(alvo), "intocado");
  EXPECT_FALSE(fs::is_symlink(Privada() / "ct_4410.txt"));
  EXPECT_EQ(Conteudo(Privada() / "ct_4410.txt"),
            "Conhecimento de transporte CT-4410 - fretes de outubro");
  EXPECT_EQ(abertos, std::vector<fs::path>{Privada() / "ct_4410.txt"});
}

TEST_F(Anexos, TwoAttachmentsOfOneNameShareOneCopyTheLastOpenedWins) {
  Guarda(90, 3, "ct_4410.txt", "segunda versao");
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.Q_TituloPagarAnexos->First();
  d.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
  d.Q_TituloPagarAnexos->Last();
  d.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
  EXPECT_EQ(abertos, (std::vector<fs::path>{Privada() / "ct_4410.txt", Privada() / "ct_4410.txt"}));
  EXPECT_EQ(Conteudo(Privada() / "ct_4410.txt"), "segunda versao");
}

TEST_F(Anexos, TheButtonsFollowTheRows) {
  struct Caso {
    const char* name;
    int titulo;
    bool linhas;
  };
  for (const Caso& c : {Caso{"with attachments", 3, true}, Caso{"without", 5, false}}) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar_Detalhe& d = Detalhe(c.titulo);
    d.B_AdicionaAnexos->SetEnabled(false);
    d.tabAnexosShow(nullptr);
    EXPECT_TRUE(d.B_AdicionaAnexos->Enabled());
    EXPECT_EQ(d.B_ModificaAnexos->Enabled(), c.linhas);
    EXPECT_EQ(d.B_ExcluiAnexos->Enabled(), c.linhas);
  }
}

TEST_F(Anexos, AnAddedAttachmentStoresTheChosenFile) {
  const fs::path arquivo = Arquivo("recibo.pdf", std::string("%PDF\0binario", 12));
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.MainTable->Edit();
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& dialogo) {
    usuario.File(arquivo.string());
    user::Click(dialogo.B_Anexo);
    EXPECT_EQ(dialogo.arquivoAnexado, arquivo.string());
    user::Type(dialogo.edtDescricao, "RECIBO DE ENTREGA");
    user::Click(dialogo.B_Grava);
  });
  d.B_AdicionaAnexosClick(nullptr);
  const int id = std::stoi(
      Banco("SELECT MAX(ID_TITULO_PAGAR_ANEXOS) FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS WHERE "
            "SEQUENCIAL_TITULO_PAGAR = 3"));
  EXPECT_GT(id, 2);
  EXPECT_EQ(Anexo(id, "NOME_ARQUIVO"), "recibo.pdf");
  EXPECT_EQ(Anexo(id, "DESCRICAO"), "RECIBO DE ENTREGA");
  EXPECT_EQ(Anexo(id, "length(ARQUIVO)"), "12");
  EXPECT_EQ(F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado, "");
  EXPECT_EQ(d.Q_TituloPagarAnexos->RecordCount(), 2);
  EXPECT_TRUE(d.B_ModificaAnexos->Enabled());
}

TEST_F(Anexos, ANewTitleIsStoredBeforeItsFirstAttachment) {
  const fs::path arquivo = Arquivo("nota.txt", "nota");
  TQuery& q = NovoTitulo();
  TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
  d.MainTable = &q;
  const int chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
  Reabre(d, chave);
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& dialogo) {
    usuario.File(arquivo.string());
    user::Click(dialogo.B_Anexo);
    user::Type(dialogo.edtDescricao, "NOTA");
    user::Click(dialogo.B_Grava);
  });
  d.B_AdicionaAnexosClick(nullptr);
  EXPECT_EQ(Banco("SELECT NUMERO_TITULO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = " +
                  std::to_string(chave)),
            "NOVO-1");
  EXPECT_EQ(Banco("SELECT NOME_ARQUIVO FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = " +
                  std::to_string(chave)),
            "nota.txt");
  EXPECT_EQ(q.State(), dsEdit);
}

TEST_F(Anexos, ChangingOnlyTheDescriptionKeepsTheNameAndTheBytes) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.MainTable->Edit();
  d.tabAnexosShow(nullptr);
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& dialogo) {
    user::Retype(dialogo.edtDescricao, "CT-4410 CONFERIDO");
    user::Click(dialogo.B_Grava);
  });
  d.B_ModificaAnexosClick(nullptr);
  EXPECT_EQ(Anexo(1, "DESCRICAO"), "CT-4410 CONFERIDO");
  EXPECT_EQ(Anexo(1, "NOME_ARQUIVO"), "ct_4410.txt");
  EXPECT_EQ(Anexo(1, "CAST(ARQUIVO AS TEXT)"),
            "Conhecimento de transporte CT-4410 - fretes de outubro");
}

TEST_F(Anexos, ANewFileReplacesTheNameAndTheBytes) {
  const fs::path arquivo = Arquivo("ct_4410_v2.txt", "nova versao");
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.tabAnexosShow(nullptr);
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& dialogo) {
    usuario.File(arquivo.string());
    user::Click(dialogo.B_Anexo);
    user::Click(dialogo.B_Grava);
  });
  d.B_ModificaAnexosClick(nullptr);
  EXPECT_EQ(Anexo(1, "NOME_ARQUIVO"), "ct_4410_v2.txt");
  EXPECT_EQ(Anexo(1, "CAST(ARQUIVO AS TEXT)"), "nova versao");
  EXPECT_EQ(Anexo(1, "DESCRICAO"), "CONHECIMENTO DE TRANSPORTE");
}

TEST_F(Anexos, AMissingFileOrDescriptionKeepsTheDialogOpenWithTheInput) {
  struct Caso {
    const char* name;
    bool arquivo;
    const char* descricao;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"no file", false, "SEM ARQUIVO",
       "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."},
      {"no description", true, "",
       "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
       "verifique."},
      {"a description of blanks", true, "   ",
       "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
       "verifique."},
  };
  const fs::path arquivo = Arquivo("recibo.txt", "r");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
    d.MainTable->Edit();
    std::string nome, descricao;
    bool aberto = false;
    usuario.ClearMessages();
    NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& dialogo) {
      if (c.arquivo) {
        usuario.File(arquivo.string());
        user::Click(dialogo.B_Anexo);
      }
      if (*c.descricao != '\0') user::Type(dialogo.edtDescricao, c.descricao);
      user::Click(dialogo.B_Grava);
      aberto = dialogo.ModalResult() == mrNone;
      nome = dialogo.edtArquivo->Text();
      descricao = dialogo.edtDescricao->Text();
    });
    d.B_AdicionaAnexosClick(nullptr);
    EXPECT_EQ(usuario.MessageTexts().front(), c.mensagem);
    EXPECT_TRUE(aberto);
    EXPECT_EQ(nome, c.arquivo ? "recibo.txt" : "");
    EXPECT_EQ(descricao, c.descricao);
    EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS WHERE "
                    "SEQUENCIAL_TITULO_PAGAR = 3"),
              "1");
  }
}

TEST_F(Anexos, AFileThatCannotBeReadStoresNothing) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.MainTable->Edit();
  std::string erro;
  bool aberto = false;
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& dialogo) {
    usuario.File((raiz / "sumiu.pdf").string());
    user::Click(dialogo.B_Anexo);
    user::Type(dialogo.edtDescricao, "PERDIDO");
    user::Click(dialogo.B_Grava);
    erro = Ultima();
    aberto = dialogo.ModalResult() == mrNone;
    EXPECT_EQ(dialogo.edtDescricao->Text(), "PERDIDO");
  });
  d.B_AdicionaAnexosClick(nullptr);
  EXPECT_NE(erro.find("sumiu.pdf"), std::string::npos) << erro;
  EXPECT_TRUE(aberto);
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 3"),
            "1");
}

TEST_F(Anexos, ADeletedAttachmentIsGoneAfterTheQuestion) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.tabAnexosShow(nullptr);
  usuario.Answer(mrYes);
  d.B_ExcluiAnexosClick(nullptr);
  EXPECT_EQ(Anexo(1, "NOME_ARQUIVO"), "<nulo>");
  EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
}

TEST_F(Anexos, WithoutTheDeleteRightTheAttachmentStays) {
  fixture.Rights("ZUMAR", 0, 0, 1);
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.tabAnexosShow(nullptr);
  EXPECT_THROW(d.B_ExcluiAnexosClick(nullptr), EAbort);
  EXPECT_EQ(Ultima(), "Usuário sem permissão para excluir registros.");
  EXPECT_EQ(Anexo(1, "NOME_ARQUIVO"), "ct_4410.txt");
}

TEST_F(Anexos, TheDescriptionStopsAt250Characters) {
  const fs::path arquivo = Arquivo("longo.txt", "l");
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.MainTable->Edit();
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& dialogo) {
    usuario.File(arquivo.string());
    user::Click(dialogo.B_Anexo);
    user::Type(dialogo.edtDescricao, std::string(300, 'D'));
    user::Click(dialogo.B_Grava);
  });
  d.B_AdicionaAnexosClick(nullptr);
  EXPECT_EQ(Banco("SELECT LENGTH(DESCRICAO) FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS WHERE "
                  "NOME_ARQUIVO = 'longo.txt'"),
            "250");
}

class AnexosNota : public Anexos {
 protected:
  std::vector<std::string> Origens(double nota) {
    Owned<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela =
        CreateOwned<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>();
    TQuery& q = janela->Q_NotaEntradaAnexos;
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    q.Open();
    std::vector<std::string> origens;
    for (q.First(); !q.Eof(); q.Next())
      origens.push_back(q.FieldByName("ORIGEM").AsString() + " | " +
                        q.FieldByName("NOME_ARQUIVO").AsString());
    return origens;
  }
};

TEST_F(AnexosNota, TheNoteWindowListsTheFourSources) {
  // Note 501: title 1 is its own title; note 503: title 2 paid by a settlement of it.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 501 WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 1");
  Guarda(90, 1, "nf_8812.txt", "a");
  Guarda(91, 2, "acerto.txt", "b");
  fixture.Exec(
      "INSERT INTO ZUMAR_PEC__ACERTO (ID_ACERTO, CODIGO_EMPRESA) VALUES (70, 1);"
      "INSERT INTO ZUMAR_PEC__ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, "
      "SEQUENCIAL_TITULO_PAGAR) VALUES (71, 70, 2);"
      "INSERT INTO ZUMAR_PEC__ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (72, 70, 503)");
  const std::string titulo1 =
      Banco("SELECT NUMERO_TITULO FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  const std::string titulo2 =
      Banco("SELECT NUMERO_TITULO FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2");
  const std::string titulo8 =
      Banco("SELECT NUMERO_TITULO FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 8");
  EXPECT_EQ(Origens(502),
            (std::vector<std::string>{"Nota Entrada | nfe_1544.txt",
                                      "Título - " + titulo8 + " | boleto_1544_1.txt"}));
  EXPECT_EQ(Origens(501), std::vector<std::string>{"Título - " + titulo1 + " | nf_8812.txt"});
  EXPECT_EQ(Origens(503), std::vector<std::string>{"Título - " + titulo2 + " | acerto.txt"});
}

TEST_F(AnexosNota, TheNoteWindowOpensAFileOfTheNoteOrOfATitle) {
  Owned<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela =
      CreateOwned<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>();
  TQuery& q = janela->Q_NotaEntradaAnexos;
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(502);
  q.Open();
  q.First();
  janela->cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
  q.Next();
  janela->cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
  EXPECT_EQ(abertos,
            (std::vector<fs::path>{Privada() / "nfe_1544.txt", Privada() / "boleto_1544_1.txt"}));
  EXPECT_EQ(Conteudo(Privada() / "nfe_1544.txt"), "DANFE da nota fiscal 1544 série 2");
}

TEST_F(AnexosNota, TheNoteButtonShowsTheWindowOrSaysThereIsNothing) {
  struct Caso {
    const char* name;
    const char* preparo;
    std::vector<std::string> janelas;
    const char* aviso;
  };
  const Caso casos[] = {
      {"with files", "SELECT 1", {"TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"}, ""},
      {"without files",
       "DELETE FROM ZUMAR_MAT__NOTA_ENTRADA_ANEXOS; DELETE FROM ZUMAR_FIN__TITULO_PAGAR_ANEXOS",
       {},
       "ATENÇÃO! A Nota Fiscal selecionada não possue anexos."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec(c.preparo);
    TF_Titulo_Pagar_Detalhe& d = Detalhe(8);
    TQuery& notas = *d.Q_NotaEntrada;
    notas.Close();
    d.B_AnexosNotaEntrada->SetEnabled(false);
    notas.Open();
    ASSERT_FALSE(notas.IsEmpty());
    EXPECT_EQ(notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 502);
    d.Q_NotaEntradaAfterScroll(notas);
    EXPECT_TRUE(d.B_AnexosNotaEntrada->Enabled());
    if (!c.janelas.empty())
      usuario.OnModal("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](TCustomForm& f) {
        auto& janela = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(f);
        EXPECT_EQ(janela.Q_NotaEntradaAnexos.RecordCount(), 2);
        user::Click(janela.B_Sair);
      });
    usuario.ClearMessages();
    const std::size_t antes = usuario.ModalForms().size();
    d.B_AnexosNotaEntradaClick(nullptr);
    EXPECT_EQ(
        std::vector<std::string>(usuario.ModalForms().begin() + antes, usuario.ModalForms().end()),
        c.janelas);
    EXPECT_EQ(Ultima(), c.aviso);
  }
}

}  // namespace
}  // namespace zumar::testing
