#include "shell/common/DescricaoTela.h"

#include <string_view>

#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

std::vector<std::string> Linhas(std::string_view texto) {
  std::vector<std::string> linhas;
  std::string atual;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      linhas.push_back(atual);
      atual.clear();
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      atual += c;
    }
  }
  if (!atual.empty() || linhas.empty()) linhas.push_back(atual);
  return linhas;
}

std::string Junta(const std::vector<std::string>& partes) {
  std::string texto;
  for (const auto& parte : partes) {
    if (!texto.empty()) texto += " | ";
    texto += parte;
  }
  return texto;
}

void DescreveGradeCx(const TcxCustomGridTableView& visao, const std::string& recuo,
                     std::vector<std::string>& saida) {
  const auto colunas = visao.VisibleColumns();
  std::vector<std::string> titulos;
  for (const auto* coluna : colunas) titulos.push_back(coluna->Caption);
  saida.push_back(recuo + Junta(titulos));
  const auto registros = visao.ViewRecords();
  int mostrados = 0;
  for (int registro : registros) {
    if (mostrados++ == kLinhasGrade) {
      saida.push_back(recuo + "…");
      break;
    }
    std::vector<std::string> celulas;
    for (const auto* coluna : colunas) {
      celulas.push_back(visao.DisplayText(registro, coluna->Index()));
    }
    saida.push_back(recuo + Junta(celulas));
  }
  auto& controlador = const_cast<TcxCustomGridTableView&>(visao).DataController();
  for (int i = 0; i < static_cast<int>(controlador.FooterSummaryItems().size()); ++i) {
    saida.push_back(recuo + "rodapé: " + controlador.FooterSummaryText(i));
  }
}

void DescreveGradeDB(TDBGrid& grade, const std::string& recuo, std::vector<std::string>& saida) {
  TDataSet* dados = grade.DataSet();
  std::vector<std::string> titulos;
  for (int i = 0; i < grade.ColumnCount(); ++i) titulos.push_back(grade.Columns(i)->Title.Caption);
  saida.push_back(recuo + Junta(titulos));
  if (dados == nullptr || !dados->Active()) return;
  int mostrados = 0;
  for (dados->First(); !dados->Eof(); dados->Next()) {
    if (mostrados++ == kLinhasGrade) {
      saida.push_back(recuo + "…");
      break;
    }
    std::vector<std::string> celulas;
    for (int i = 0; i < grade.ColumnCount(); ++i) {
      TField* campo = grade.Columns(i)->Field();
      celulas.push_back(campo ? campo->DisplayText() : "");
    }
    saida.push_back(recuo + Junta(celulas));
  }
  dados->First();
}

bool SemTexto(const TControl& controle) {
  return controle.Is<TImage>() || controle.Is<TBevel>() || controle.Is<TShape>();
}

void DescreveControle(TControl& controle, int nivel, std::vector<std::string>& saida) {
  if (!controle.Visible()) return;
  const std::string recuo(static_cast<std::size_t>(nivel) * 2, ' ');
  std::string linha = recuo + controle.ClassName();
  if (!controle.Name().empty()) linha += " " + controle.Name();
  if (!controle.Enabled()) linha += " (desabilitado)";
  if (auto* grade = As<TcxGrid>(&controle)) {
    saida.push_back(linha + ":");
    if (auto* visao = grade->ActiveView()) DescreveGradeCx(*visao, recuo + "  ", saida);
    return;
  }
  if (auto* grade = As<TDBGrid>(&controle)) {
    saida.push_back(linha + ":");
    DescreveGradeDB(*grade, recuo + "  ", saida);
    return;
  }
  if (!SemTexto(controle)) {
    const auto linhas = Linhas(controle.Text());
    if (linhas.size() == 1) {
      if (!linhas.front().empty()) linha += ": " + linhas.front();
      saida.push_back(linha);
    } else {
      saida.push_back(linha + ":");
      for (const auto& l : linhas) saida.push_back(recuo + "  " + l);
    }
  }
  if (auto* recipiente = As<TWinControl>(&controle)) {
    for (int i = 0; i < recipiente->ControlCount(); ++i) {
      DescreveControle(*recipiente->Controls(i), nivel + 1, saida);
    }
  }
}

std::string Botoes(TMsgDlgButtons botoes) {
  struct Botao {
    TMsgDlgButtons bit;
    const char* nome;
  };
  static constexpr Botao kBotoes[] = {
      {mbYes, "Sim"},
      {mbNo, "Não"},
      {mbOK, "OK"},
      {mbCancel, "Cancelar"},
      {mbAbort, "Abortar"},
      {mbRetry, "Repetir"},
      {mbIgnore, "Ignorar"},
      {mbAll, "Todos"},
      {mbNoToAll, "Não para todos"},
      {mbYesToAll, "Sim para todos"},
      {mbClose, "Fechar"},
  };
  std::string texto;
  for (const auto& b : kBotoes) {
    if ((botoes & b.bit) == 0) continue;
    if (!texto.empty()) texto += " ";
    texto += std::string("[") + b.nome + "]";
  }
  return texto;
}

}  // namespace

std::vector<std::string> DescreveJanela(TCustomForm& form) {
  std::vector<std::string> saida;
  saida.push_back("janela " + form.ClassName() + " \"" + form.Caption() + "\"");
  for (int i = 0; i < form.ControlCount(); ++i) DescreveControle(*form.Controls(i), 1, saida);
  return saida;
}

std::vector<std::string> DescreveMensagem(const MessageRequest& mensagem) {
  std::vector<std::string> saida;
  const std::string legenda =
      mensagem.Caption.empty() ? DefaultCaption(mensagem.Type) : mensagem.Caption;
  saida.push_back("mensagem \"" + legenda + "\"");
  for (const auto& linha : Linhas(mensagem.Text)) saida.push_back("  " + linha);
  saida.push_back("  " + Botoes(mensagem.Buttons));
  return saida;
}

}  // namespace zumar
