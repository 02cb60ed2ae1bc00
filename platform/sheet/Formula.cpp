#include "platform/sheet/Formula.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/base/Strings.h"
#include "platform/sheet/Functions.h"
#include "platform/sheet/SheetError.h"

namespace zumar::sheet {
namespace {

enum class TokenKind {
  Number,
  Text,
  Error,
  Word,       // names, functions, cell references, TRUE/FALSE
  SheetWord,  // a sheet name followed by "!" (quoted or not); `text` is the name
  Operator,
  Percent,
  Open,
  Close,
  Separator,  // "," or ";"
  Colon,
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  std::size_t offset = 0;  // byte offset into the source
};

struct OperatorEntry {
  std::string_view text;
  BinaryOp op;
};

// Longest spellings first so that "<=" wins over "<".
constexpr std::array<OperatorEntry, 12> kOperators{{
    {"<>", BinaryOp::Ne},
    {"<=", BinaryOp::Le},
    {">=", BinaryOp::Ge},
    {"+", BinaryOp::Add},
    {"-", BinaryOp::Sub},
    {"*", BinaryOp::Mul},
    {"/", BinaryOp::Div},
    {"^", BinaryOp::Pow},
    {"&", BinaryOp::Concat},
    {"=", BinaryOp::Eq},
    {"<", BinaryOp::Lt},
    {">", BinaryOp::Gt},
}};

// Functions newer than the file format are stored with the "_xlfn." prefix,
// which spreadsheet programs read back as the function; without it they show
// #NAME?. The prefix is dropped when a formula is read.
constexpr std::string_view kNewerFunctionPrefix = "_XLFN.";
constexpr std::array<std::string_view, 1> kNewerFunctions{"XOR"};

bool IsWordStart(unsigned char c) {
  return std::isalpha(c) || c == '_' || c == '\\' || c == '$' || c >= 0x80;
}
bool IsWordPart(unsigned char c) {
  return IsWordStart(c) || std::isdigit(c) || c == '.';
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view source) : source_(source) {}

  // Positions count characters, not bytes, from 1.
  int CharPosition(std::size_t offset) const {
    int position = 1;
    for (std::size_t i = 0; i < offset && i < source_.size(); ++i) {
      if ((static_cast<unsigned char>(source_[i]) & 0xC0) != 0x80) ++position;
    }
    return position;
  }

  [[noreturn]] void Fail(std::size_t offset, std::string_view reason) const {
    const int position = CharPosition(offset);
    std::string near = offset < source_.size() ? std::string(source_.substr(offset, 10))
                                               : std::string("fim da fórmula");
    throw SheetError("Fórmula inválida na posição " + std::to_string(position) + ", perto de \"" +
                     near + "\": " + std::string(reason));
  }

  Token Next() {
    while (pos_ < source_.size() && std::isspace(static_cast<unsigned char>(source_[pos_]))) ++pos_;
    Token token;
    token.offset = pos_;
    if (pos_ >= source_.size()) return token;
    const unsigned char c = source_[pos_];
    if (std::isdigit(c) || (c == '.' && pos_ + 1 < source_.size() &&
                            std::isdigit(static_cast<unsigned char>(source_[pos_ + 1])))) {
      return Number(token);
    }
    if (c == '"') return Text(token);
    if (c == '#') return ErrorLiteral(token);
    if (c == '\'') return QuotedSheet(token);
    if (IsWordStart(c)) return Word(token);
    ++pos_;
    token.text = std::string(1, static_cast<char>(c));
    switch (c) {
      case '(':
        token.kind = TokenKind::Open;
        return token;
      case ')':
        token.kind = TokenKind::Close;
        return token;
      case ',':
      case ';':
        token.kind = TokenKind::Separator;
        return token;
      case ':':
        token.kind = TokenKind::Colon;
        return token;
      case '%':
        token.kind = TokenKind::Percent;
        return token;
      default:
        break;
    }
    --pos_;
    for (const auto& entry : kOperators) {
      if (source_.substr(pos_, entry.text.size()) == entry.text) {
        pos_ += entry.text.size();
        token.kind = TokenKind::Operator;
        token.text = std::string(entry.text);
        return token;
      }
    }
    Fail(pos_, "caractere inesperado");
  }

 private:
  Token Number(Token& token) {
    std::size_t end = pos_;
    while (end < source_.size() && std::isdigit(static_cast<unsigned char>(source_[end]))) ++end;
    if (end < source_.size() && source_[end] == '.') {
      ++end;
      while (end < source_.size() && std::isdigit(static_cast<unsigned char>(source_[end]))) ++end;
    }
    if (end < source_.size() && (source_[end] == 'e' || source_[end] == 'E')) {
      std::size_t exponent = end + 1;
      if (exponent < source_.size() && (source_[exponent] == '+' || source_[exponent] == '-'))
        ++exponent;
      if (exponent < source_.size() &&
          std::isdigit(static_cast<unsigned char>(source_[exponent]))) {
        end = exponent;
        while (end < source_.size() && std::isdigit(static_cast<unsigned char>(source_[end])))
          ++end;
      }
    }
    // "1A" or "2B3" is no number followed by a name: Excel refuses it.
    if (end < source_.size() && IsWordPart(static_cast<unsigned char>(source_[end])))
      Fail(pos_, "número inválido");
    token.kind = TokenKind::Number;
    token.text = std::string(source_.substr(pos_, end - pos_));
    pos_ = end;
    return token;
  }

  Token Text(Token& token) {
    std::string text;
    std::size_t i = pos_ + 1;
    for (;;) {
      if (i >= source_.size()) Fail(pos_, "texto sem aspas de fechamento");
      if (source_[i] == '"') {
        if (i + 1 < source_.size() && source_[i + 1] == '"') {
          text += '"';
          i += 2;
          continue;
        }
        break;
      }
      text += source_[i++];
    }
    pos_ = i + 1;
    token.kind = TokenKind::Text;
    token.text = std::move(text);
    return token;
  }

  Token ErrorLiteral(Token& token) {
    std::size_t end = pos_ + 1;
    while (end < source_.size() &&
           (std::isalnum(static_cast<unsigned char>(source_[end])) || source_[end] == '/')) {
      ++end;
    }
    if (end < source_.size() && (source_[end] == '!' || source_[end] == '?')) ++end;
    const auto error = ErrorFromText(source_.substr(pos_, end - pos_));
    if (!error) Fail(pos_, "valor de erro desconhecido");
    token.kind = TokenKind::Error;
    token.text = std::string(ErrorText(*error));
    pos_ = end;
    return token;
  }

  Token QuotedSheet(Token& token) {
    std::string name;
    std::size_t i = pos_ + 1;
    for (;;) {
      if (i >= source_.size()) Fail(pos_, "nome de planilha sem aspas de fechamento");
      if (source_[i] == '\'') {
        if (i + 1 < source_.size() && source_[i + 1] == '\'') {
          name += '\'';
          i += 2;
          continue;
        }
        break;
      }
      name += source_[i++];
    }
    if (i + 1 >= source_.size() || source_[i + 1] != '!')
      Fail(pos_, "\"!\" esperado após o nome da planilha");
    pos_ = i + 2;
    token.kind = TokenKind::SheetWord;
    token.text = std::move(name);
    return token;
  }

  Token Word(Token& token) {
    std::size_t end = pos_;
    while (end < source_.size() && IsWordPart(static_cast<unsigned char>(source_[end]))) ++end;
    token.text = std::string(source_.substr(pos_, end - pos_));
    token.kind = TokenKind::Word;
    if (end < source_.size() && source_[end] == '!') {
      token.kind = TokenKind::SheetWord;
      ++end;
    }
    pos_ = end;
    return token;
  }

  std::string_view source_;
  std::size_t pos_ = 0;
};

// The spreadsheet's reference operators this workbook does not evaluate.
constexpr std::string_view kUnionNotSupported =
    "o operador de união de referências (\",\" entre parênteses) não é suportado";
constexpr std::string_view kIntersectionNotSupported =
    "o operador de interseção de referências (espaço entre referências) não é suportado";

// Recursive descent over Excel's precedence, loosest first:
// comparison < & < + - < * / < ^ < % < unary - + < reference ranges.
class Parser {
 public:
  explicit Parser(std::string_view source) : tokenizer_(source) { Advance(); }

  std::unique_ptr<Node> ParseAll() {
    if (token_.kind == TokenKind::End) tokenizer_.Fail(token_.offset, "fórmula vazia");
    auto root = Comparison();
    if (token_.kind != TokenKind::End) tokenizer_.Fail(token_.offset, "fim da fórmula esperado");
    return root;
  }

  int Deepest() const { return deepest_; }

 private:
  // Counts the levels of nesting while it lives.
  class Nesting {
   public:
    explicit Nesting(Parser& parser) : parser_(parser) {}
    ~Nesting() { parser_.depth_ -= levels_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    void Deeper(std::size_t offset) {
      if (parser_.depth_ >= Formula::kMaxDepth) {
        parser_.tokenizer_.Fail(
            offset, "fórmula aninhada além de " + std::to_string(Formula::kMaxDepth) + " níveis");
      }
      ++levels_;
      parser_.deepest_ = std::max(parser_.deepest_, ++parser_.depth_);
    }

   private:
    Parser& parser_;
    int levels_ = 0;
  };

  void Advance() { token_ = tokenizer_.Next(); }
  int Position(const Token& token) const { return tokenizer_.CharPosition(token.offset); }

  bool AtOperator(std::initializer_list<BinaryOp> ops, BinaryOp& found) const {
    if (token_.kind != TokenKind::Operator) return false;
    for (const auto op : ops) {
      if (token_.text == OperatorText(op)) {
        found = op;
        return true;
      }
    }
    return false;
  }

  template <typename Next>
  std::unique_ptr<Node> LeftAssociative(std::initializer_list<BinaryOp> ops, Next next) {
    auto left = (this->*next)();
    Nesting chain(*this);
    BinaryOp op;
    while (AtOperator(ops, op)) {
      chain.Deeper(token_.offset);
      Advance();
      auto node = std::make_unique<Node>();
      node->kind = NodeKind::Binary;
      node->op = op;
      node->position = left->position;
      node->children.push_back(std::move(left));
      node->children.push_back((this->*next)());
      left = std::move(node);
    }
    return left;
  }

  std::unique_ptr<Node> Comparison() {
    return LeftAssociative(
        {BinaryOp::Eq, BinaryOp::Ne, BinaryOp::Lt, BinaryOp::Le, BinaryOp::Gt, BinaryOp::Ge},
        &Parser::Concat);
  }
  std::unique_ptr<Node> Concat() { return LeftAssociative({BinaryOp::Concat}, &Parser::Additive); }
  std::unique_ptr<Node> Additive() {
    return LeftAssociative({BinaryOp::Add, BinaryOp::Sub}, &Parser::Multiplicative);
  }
  std::unique_ptr<Node> Multiplicative() {
    return LeftAssociative({BinaryOp::Mul, BinaryOp::Div}, &Parser::Power);
  }
  std::unique_ptr<Node> Power() { return LeftAssociative({BinaryOp::Pow}, &Parser::Percent); }

  std::unique_ptr<Node> Percent() {
    auto operand = Unary();
    Nesting chain(*this);
    while (token_.kind == TokenKind::Percent) {
      chain.Deeper(token_.offset);
      Advance();
      auto node = std::make_unique<Node>();
      node->kind = NodeKind::Percent;
      node->position = operand->position;
      node->children.push_back(std::move(operand));
      operand = std::move(node);
    }
    return operand;
  }

  std::unique_ptr<Node> Unary() {
    if (token_.kind == TokenKind::Operator && (token_.text == "-" || token_.text == "+")) {
      Nesting level(*this);
      level.Deeper(token_.offset);
      auto node = std::make_unique<Node>();
      node->kind = token_.text == "-" ? NodeKind::Negate : NodeKind::Plus;
      node->position = Position(token_);
      Advance();
      node->children.push_back(Unary());
      return node;
    }
    return Primary();
  }

  std::unique_ptr<Node> Primary() {
    auto node = std::make_unique<Node>();
    node->position = Position(token_);
    switch (token_.kind) {
      case TokenKind::Number: {
        node->kind = NodeKind::Number;
        node->text = token_.text;
        const auto [end, error] =
            std::from_chars(token_.text.data(), token_.text.data() + token_.text.size(),
                            node->number, std::chars_format::general);
        if (error != std::errc() || end != token_.text.data() + token_.text.size())
          tokenizer_.Fail(token_.offset, "número inválido");
        Advance();
        return node;
      }
      case TokenKind::Text:
        node->kind = NodeKind::Text;
        node->text = token_.text;
        Advance();
        return node;
      case TokenKind::Error:
        node->kind = NodeKind::Error;
        node->error = *ErrorFromText(token_.text);
        Advance();
        return node;
      case TokenKind::Open: {
        Nesting level(*this);
        level.Deeper(token_.offset);
        Advance();
        node->kind = NodeKind::Paren;
        node->children.push_back(Comparison());
        if (token_.kind == TokenKind::Separator) tokenizer_.Fail(token_.offset, kUnionNotSupported);
        Expect(TokenKind::Close, "\")\" esperado");
        return node;
      }
      case TokenKind::SheetWord: {
        const Token sheet = token_;
        Advance();
        if (token_.kind != TokenKind::Word)
          tokenizer_.Fail(token_.offset, "referência de célula esperada");
        auto ref = ParseCellRef(token_.text);
        if (!ref) tokenizer_.Fail(token_.offset, "referência de célula inválida");
        ref->sheet = sheet.text;
        Advance();
        return Reference(std::move(node), *ref);
      }
      case TokenKind::Word:
        return WordNode(std::move(node));
      default:
        break;
    }
    tokenizer_.Fail(token_.offset, "operando esperado");
  }

  std::unique_ptr<Node> WordNode(std::unique_ptr<Node> node) {
    const Token word = token_;
    Advance();
    if (token_.kind == TokenKind::Open) return Call(std::move(node), word);
    if (auto ref = ParseCellRef(word.text)) return Reference(std::move(node), *ref);
    const std::string upper = UpperCase(word.text);
    if (upper == "TRUE" || upper == "FALSE") {
      node->kind = NodeKind::Bool;
      node->boolean = upper == "TRUE";
      return node;
    }
    if (word.text.find('$') != std::string::npos)
      tokenizer_.Fail(word.offset, "referência de célula inválida");
    node->kind = NodeKind::Name;
    node->text = word.text;
    return node;
  }

  std::unique_ptr<Node> Reference(std::unique_ptr<Node> node, const CellRef& first) {
    node->kind = NodeKind::Ref;
    node->ref = first;
    if (token_.kind != TokenKind::Colon) {
      RefuseIntersection();
      return node;
    }
    Advance();
    std::optional<CellRef> second;
    if (token_.kind == TokenKind::Word) second = ParseCellRef(token_.text);
    if (!second) tokenizer_.Fail(token_.offset, "referência de célula esperada após \":\"");
    second->sheet = first.sheet;
    Advance();
    node->kind = NodeKind::Range;
    node->ref2 = *second;
    RefuseIntersection();
    return node;
  }

  // A reference followed by another one after a blank is the spreadsheet's
  // intersection ("A1:A2 A2:A3"), which this workbook does not evaluate: the
  // refusal says so rather than reading as a mistake of the user's.
  void RefuseIntersection() const {
    if (token_.kind == TokenKind::SheetWord ||
        (token_.kind == TokenKind::Word && ParseCellRef(token_.text)))
      tokenizer_.Fail(token_.offset, kIntersectionNotSupported);
  }

  std::unique_ptr<Node> Call(std::unique_ptr<Node> node, const Token& name) {
    if (name.text.find('$') != std::string::npos)
      tokenizer_.Fail(name.offset, "nome de função inválido");
    Nesting level(*this);
    level.Deeper(token_.offset);
    node->kind = NodeKind::Call;
    node->text = UpperCase(name.text);
    if (node->text.starts_with(kNewerFunctionPrefix))
      node->text.erase(0, kNewerFunctionPrefix.size());
    Advance();  // "("
    if (token_.kind == TokenKind::Close) {
      Advance();
      return node;
    }
    for (;;) {
      if (token_.kind == TokenKind::Separator || token_.kind == TokenKind::Close) {
        auto missing = std::make_unique<Node>();
        missing->position = Position(token_);
        node->children.push_back(std::move(missing));
      } else {
        node->children.push_back(Comparison());
      }
      if (token_.kind == TokenKind::Separator) {
        Advance();
        continue;
      }
      Expect(TokenKind::Close, "\")\" esperado");
      return node;
    }
  }

  void Expect(TokenKind kind, std::string_view reason) {
    if (token_.kind != kind) tokenizer_.Fail(token_.offset, reason);
    Advance();
  }

  Tokenizer tokenizer_;
  Token token_;
  int depth_ = 0;
  int deepest_ = 0;
};

std::string QuoteText(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

void Write(const Node& node, std::string& out) {
  switch (node.kind) {
    case NodeKind::Number:
      out += node.text;
      return;
    case NodeKind::Text:
      out += QuoteText(node.text);
      return;
    case NodeKind::Bool:
      out += node.boolean ? "TRUE" : "FALSE";
      return;
    case NodeKind::Error:
      out += ErrorText(node.error);
      return;
    case NodeKind::Ref:
      out += FormatCellRef(node.ref);
      return;
    case NodeKind::Range: {
      out += FormatCellRef(node.ref);
      out += ':';
      CellRef second = node.ref2;
      second.sheet.clear();
      out += FormatCellRef(second);
      return;
    }
    case NodeKind::Name:
      out += node.text;
      return;
    case NodeKind::Negate:
      out += '-';
      Write(*node.children[0], out);
      return;
    case NodeKind::Plus:
      out += '+';
      Write(*node.children[0], out);
      return;
    case NodeKind::Percent:
      Write(*node.children[0], out);
      out += '%';
      return;
    case NodeKind::Binary:
      Write(*node.children[0], out);
      out += OperatorText(node.op);
      Write(*node.children[1], out);
      return;
    case NodeKind::Call:
      if (std::find(kNewerFunctions.begin(), kNewerFunctions.end(), node.text) !=
          kNewerFunctions.end())
        out += "_xlfn.";
      out += node.text;
      out += '(';
      for (std::size_t i = 0; i < node.children.size(); ++i) {
        if (i > 0) out += ',';
        Write(*node.children[i], out);
      }
      out += ')';
      return;
    case NodeKind::Paren:
      out += '(';
      Write(*node.children[0], out);
      out += ')';
      return;
    case NodeKind::Missing:
      return;
  }
}

// Excel refuses a known function called with too few or too many arguments
// when the formula is entered; an unknown function is accepted and gives
// #NAME? when calculated.
void CheckArity(const Node& node) {
  if (node.kind == NodeKind::Call) {
    if (const FunctionEntry* function = FindFunction(node.text)) {
      const int count = static_cast<int>(node.children.size());
      if (count < function->minArgs || count > function->maxArgs) {
        throw SheetError("Fórmula inválida na posição " + std::to_string(node.position) +
                         ": número de argumentos inválido para " + node.text);
      }
    }
  }
  for (const auto& child : node.children) CheckArity(*child);
}

}  // namespace

std::string_view OperatorText(BinaryOp op) {
  for (const auto& entry : kOperators) {
    if (entry.op == op) return entry.text;
  }
  return "?";
}

Formula Formula::Parse(std::string_view source) {
  std::size_t start = 0;
  while (start < source.size() && std::isspace(static_cast<unsigned char>(source[start]))) ++start;
  // The leading "=" is part of how a formula is typed, not of the formula; it
  // is skipped with blanks so that positions still count from the typed text.
  std::string text(source);
  if (start < text.size() && text[start] == '=') text[start] = ' ';
  Parser parser(text);
  auto root = parser.ParseAll();
  CheckArity(*root);
  return Formula(std::move(root), parser.Deepest());
}

std::string Formula::Text() const {
  std::string out;
  Write(*root_, out);
  return out;
}

}  // namespace zumar::sheet
