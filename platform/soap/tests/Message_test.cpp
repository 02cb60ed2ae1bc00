#include "platform/soap/Message.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/soap/SoapError.h"
#include "platform/soap/tests/TestTypes.h"

namespace zumar::soap {
namespace {

using test::Endereco;
using test::Pessoa;

TEST(Message, NewObjectHoldsDefaultsAndNoFieldIsSpecified) {
  auto pessoa = Message::Create(Pessoa);
  EXPECT_EQ(pessoa->As<std::string>("Nome"), "");
  EXPECT_EQ(pessoa->As<std::int32_t>("Codigo"), 0);
  EXPECT_EQ(pessoa->As<std::int64_t>("CodigoLongo"), 0);
  EXPECT_EQ(pessoa->As<bool>("Ativo"), false);
  EXPECT_EQ(pessoa->As<EnumOrdinal>("Estado"), EnumOrdinal{0});
  EXPECT_TRUE(pessoa->As<Variant>("Extra").IsEmpty());
  EXPECT_EQ(pessoa->As<MessagePtr>("Principal"), nullptr);
  EXPECT_EQ(pessoa->As<DateTimePtr>("Nascimento"), nullptr);
  EXPECT_TRUE(pessoa->As<List>("Enderecos").empty());
  for (std::size_t i = 0; i < Pessoa.fields.size(); ++i) {
    SCOPED_TRACE(std::string(Pessoa.fields[i].name));
    EXPECT_FALSE(pessoa->IsStored(i));
  }
}

FieldValue Sample(FieldKind kind) {
  switch (kind) {
    case FieldKind::String:
      return std::string();
    case FieldKind::Int:
      return std::int32_t{0};
    case FieldKind::Long:
      return std::int64_t{0};
    case FieldKind::Short:
      return std::int16_t{0};
    case FieldKind::UnsignedByte:
      return std::uint8_t{0};
    case FieldKind::Double:
      return 0.0;
    case FieldKind::Boolean:
      return false;
    case FieldKind::Enumeration:
      return EnumOrdinal{0};
    case FieldKind::DateTime:
      return DateTimePtr();
    case FieldKind::Decimal:
      return DecimalPtr();
    case FieldKind::Variant:
      return Variant();
    case FieldKind::Message:
      return MessagePtr();
    case FieldKind::List:
      return List();
    case FieldKind::XmlDocument:
      return XmlDocumentPtr();
  }
  return std::string();
}

TEST(Message, SettingAnyKindToItsDefaultStillSetsTheSpecifiedFlag) {
  for (std::size_t i = 0; i < Pessoa.fields.size(); ++i) {
    const auto& field = Pessoa.fields[i];
    SCOPED_TRACE(std::string(field.name) + " (" + std::string(KindWord(field.kind)) + ")");
    auto pessoa = Message::Create(Pessoa);
    pessoa->Set(i, Sample(field.kind));
    EXPECT_TRUE(pessoa->IsStored(i));
    for (std::size_t j = 0; j < Pessoa.fields.size(); ++j) {
      if (j != i) {
        EXPECT_FALSE(pessoa->IsStored(j));
      }
    }
  }
}

TEST(Message, TheSpecifiedFlagIsNeverCleared) {
  auto pessoa = Message::Create(Pessoa);
  pessoa->Set("Codigo", std::int32_t{7});
  pessoa->Set("Codigo", std::int32_t{0});
  EXPECT_TRUE(pessoa->IsStored("Codigo"));
  EXPECT_EQ(pessoa->As<std::int32_t>("Codigo"), 0);
}

TEST(Message, RequiredFieldsAreAlwaysStored) {
  auto obrigatorio = Message::Create(test::Obrigatorio);
  EXPECT_TRUE(obrigatorio->IsStored("Codigo"));
  EXPECT_TRUE(obrigatorio->IsStored("Quando"));
  obrigatorio->Set("Codigo", std::int32_t{3});
  EXPECT_EQ(obrigatorio->As<std::int32_t>("Codigo"), 3);
}

TEST(Message, RejectsValuesOfAnotherKindTypeOrField) {
  struct Case {
    const char* name;
    const char* field;
    std::function<FieldValue()> value;
  };
  const Case cases[] = {
      {"text into an int", "Codigo", [] { return FieldValue(std::string("1")); }},
      {"int into a long", "CodigoLongo", [] { return FieldValue(std::int32_t{1}); }},
      {"person into an address field", "Principal",
       [] { return FieldValue(Message::Create(Pessoa)); }},
      {"int item into a list of strings", "Apelidos",
       [] {
         List list;
         list.emplace_back(std::int32_t{1});
         return FieldValue(std::move(list));
       }},
      {"person item into a list of addresses", "Enderecos",
       [] {
         List list;
         list.emplace_back(Message::Create(Pessoa));
         return FieldValue(std::move(list));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pessoa = Message::Create(Pessoa);
    const auto index = pessoa->FieldIndex(c.field);
    EXPECT_THROW(pessoa->Set(index, c.value()), ESOAPError);
    EXPECT_FALSE(pessoa->IsStored(index));
  }
  auto pessoa = Message::Create(Pessoa);
  EXPECT_THROW(pessoa->FieldIndex("NaoExiste"), ESOAPError);
  EXPECT_THROW(pessoa->Set(999, std::string()), ESOAPError);
}

TEST(Message, ReplacingAnObjectHandsBackTheOneBefore) {
  auto pessoa = Message::Create(Pessoa);
  auto first = Message::Create(Endereco);
  auto* first_raw = first.get();
  pessoa->Set("Principal", std::move(first));
  EXPECT_EQ(first_raw->owner(), pessoa.get());
  auto replaced = pessoa->Set("Principal", Message::Create(Endereco));
  ASSERT_TRUE(std::holds_alternative<MessagePtr>(replaced));
  EXPECT_EQ(std::get<MessagePtr>(replaced).get(), first_raw);
  EXPECT_EQ(first_raw->owner(), nullptr);
}

TEST(Message, AnObjectOfItsOwnBranchIsHandedBackUnstored) {
  auto root = Message::Create(test::No);
  auto* root_raw = root.get();
  root->Set("Filho", Message::Create(test::No));
  Message* child = std::get<MessagePtr>(root->Get("Filho")).get();
  struct Case {
    const char* name;
    Message* target;
    const char* field;
    bool as_list;
  };
  const Case cases[] = {
      {"itself into its own field", root_raw, "Filho", false},
      {"the holder into its child's field", child, "Filho", false},
      {"the holder into its child's list", child, "Filhos", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldValue offered;
    if (c.as_list) {
      List list;
      list.emplace_back(std::move(root));
      offered = std::move(list);
    } else {
      offered = std::move(root);
    }
    auto back = c.target->Set(c.field, std::move(offered));
    EXPECT_EQ(c.target->IsStored(c.field), c.target == root_raw);
    if (c.as_list) {
      root = std::move(std::get<MessagePtr>(std::get<List>(back)[0]));
    } else {
      root = std::move(std::get<MessagePtr>(back));
    }
    EXPECT_EQ(root.get(), root_raw);
  }
  EXPECT_EQ(std::get<MessagePtr>(root->Get("Filho")).get(), child);
}

class Recorder : public DestroyObserver {
 public:
  void Destroyed(const TRemotable* object) override {
    const auto it = names.find(object);
    order.push_back(it == names.end() ? "?" : it->second);
  }
  std::map<const TRemotable*, std::string> names;
  std::vector<std::string> order;
};

TEST(Message, DestructionGoesListsFirstThenSingleObjectsThenItself) {
  Recorder recorder;
  ScopedDestroyObserver scope(recorder);
  auto pessoa = Message::Create(Pessoa);
  recorder.names[pessoa.get()] = "pessoa";
  auto add = [&](FieldValue value, const char* name) -> FieldValue {
    if (auto* m = std::get_if<MessagePtr>(&value)) recorder.names[m->get()] = name;
    if (auto* d = std::get_if<DateTimePtr>(&value)) recorder.names[d->get()] = name;
    if (auto* d = std::get_if<DecimalPtr>(&value)) recorder.names[d->get()] = name;
    return value;
  };
  // Field order: Enderecos (list), Nascimento, Principal, Salario, Secundario.
  pessoa->Set("Salario", add(std::make_unique<TXSDecimal>("1.5"), "salario"));
  pessoa->Set("Principal", add(Message::Create(Endereco), "principal"));
  pessoa->Set("Secundario", add(Message::Create(Endereco), "secundario"));
  pessoa->Set("Nascimento", add(std::make_unique<TXSDateTime>(2000, 1, 2), "nascimento"));
  List enderecos;
  for (const char* name : {"e1", "e2", "e3"}) {
    auto endereco = Message::Create(Endereco);
    recorder.names[endereco.get()] = name;
    enderecos.emplace_back(std::move(endereco));
  }
  enderecos.insert(enderecos.begin() + 1, MessagePtr());  // an empty slot
  pessoa->Set("Enderecos", std::move(enderecos));
  pessoa.reset();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"e1", "e2", "e3", "nascimento", "principal",
                                                      "salario", "secundario", "pessoa"}));
}

TEST(Message, AMessageWithOnlySimpleListsDestroysOnlyItself) {
  Recorder recorder;
  ScopedDestroyObserver scope(recorder);
  auto pessoa = Message::Create(Pessoa);
  recorder.names[pessoa.get()] = "pessoa";
  List numeros;
  numeros.emplace_back(std::int32_t{1});
  pessoa->Set("Numeros", std::move(numeros));
  List apelidos;
  apelidos.emplace_back(std::string("Zé"));
  pessoa->Set("Apelidos", std::move(apelidos));
  pessoa.reset();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"pessoa"}));
}

TEST(Message, AReplacedObjectOutlivesItsFormerHolder) {
  Recorder recorder;
  ScopedDestroyObserver scope(recorder);
  auto pessoa = Message::Create(Pessoa);
  auto first = Message::Create(Endereco);
  recorder.names[first.get()] = "first";
  pessoa->Set("Principal", std::move(first));
  auto second = Message::Create(Endereco);
  recorder.names[second.get()] = "second";
  auto replaced = pessoa->Set("Principal", std::move(second));
  recorder.names[pessoa.get()] = "pessoa";
  pessoa.reset();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"second", "pessoa"}));
  replaced = FieldValue();
  EXPECT_EQ(recorder.order.back(), "first");
}

TEST(Message, AnAliasObjectHasTheTypesFields) {
  auto alias = Message::Create(Pessoa, true);
  EXPECT_TRUE(alias->is_alias());
  EXPECT_EQ(&alias->type(), &Pessoa);
  alias->Set("Nome", std::string("x"));
  EXPECT_TRUE(alias->IsStored("Nome"));
}

}  // namespace
}  // namespace zumar::soap
