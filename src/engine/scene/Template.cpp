/*
 * Keeps templates and shared definitions in one process-wide table, filled from the asset pack on
 * first use and open to further files afterwards. Lookups hand out pointers into that table.
 * Instantiating or checking a template first expands its source with the registered shorthands,
 * stores the result in the template, and passes it to TreeBuilder. Files and shorthands that a
 * template relies on must therefore be added before its first expansion.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Paths.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/scene/TreeBuilder.h"

namespace {

/// Every template and shared definition, by name.
class Library {
public:
    // Never destroyed: components keep pointers into it.
    static Library& Instance() {
        static Library& library = *new Library;
        return library;
    }

    /// A file with a section such as `templates` at its top is a library;
    /// any other is one template, named after the file.
    void AddFile(const std::string& fileName, Value file) {
        // The stem alone names a single template: "panels/Shop.yaml" becomes "Shop" and clashes
        // with a "Shop" from any other folder.
        if (!IsLibrary(file)) return AddTemplate(std::filesystem::path(fileName).stem(), std::move(file), false);
        for (Value& section : file.Items()) {
            for (Value& entry : section.Items()) {
                // Copied first, because the entry that holds the key is moved away below.
                const std::string name = entry.Key();
                if (section.Key() == "templates") {
                    AddTemplate(name, std::move(entry), true);
                } else {
                    AddDefinition(section.Key(), name, std::move(entry));
                }
            }
        }
    }

    // Map nodes keep their address as entries are added, so pointers from TryGet, All and
    // Definition stay valid.
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, Value> definitions;

private:
    Library() {
        const auto pack = ReadFile(Paths::Assets() / "templates.pack");
        if (!pack) return;
        Value files = Value::FromPacked(*pack);
        for (Value& file : files.Items()) {
            const std::string fileName = file.Key();
            AddFile(fileName, std::move(file));
        }
    }

    // One known section is enough to make a library; AddDefinition then rejects entries of
    // sections outside the list.
    static bool IsLibrary(const Value& file) {
        return std::ranges::any_of(Template::kSections, [&](const char* section) { return file.Find(section); });
    }

    void AddTemplate(const std::string& name, Value source, bool isFragment) {
        // Checked before the source is moved, so that Fail can still report it. A second template
        // never replaces the first, which others may already point to.
        if (const auto other = templates.find(name); other != templates.end()) {
            source.Fail(fmt::format("template \"{}\" is also at {}", name, other->second.Source().Where()));
        }
        templates.try_emplace(name, name, std::move(source), isFragment);
    }

    void AddDefinition(const std::string& section, const std::string& name, Value entry) {
        if (std::ranges::find(Template::kSections, section) == std::end(Template::kSections)) {
            entry.Fail(fmt::format("a library file has no section \"{}\"", section));
        }
        if (section == "palette") Palette::Define(name, entry.ToColor());
        // The key is "shapes/Coin" for Coin under shapes, so two sections may use the same name.
        // The entry is copied, not moved, because Fail below still needs it.
        const auto [place, isNew] = definitions.try_emplace(section + "/" + name, entry);
        if (!isNew) entry.Fail(fmt::format("\"{}\" is also at {}", name, place->second.Where()));
    }
};

// The list is created at the first call, so AddShorthand works from the initialiser of a constant
// in another source file, whatever order those run in.
std::vector<Shorthand>& Shorthands() {
    static std::vector<Shorthand> shorthands;
    return shorthands;
}

}  // namespace

Template::Template(std::string name, Value source, bool isFragment)
    : name_(std::move(name)), source_(std::move(source)), isFragment_(isFragment) {}

const Template* Template::TryGet(std::string_view name) {
    const auto& templates = Library::Instance().templates;
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

const Template& Template::Get(std::string_view name) {
    const Template* found = TryGet(name);
    if (!found) throw std::invalid_argument(fmt::format("there is no template \"{}\"", name));
    return *found;
}

std::vector<const Template*> Template::All() {
    std::vector<const Template*> all;
    for (const auto& [name, entry] : Library::Instance().templates) all.push_back(&entry);
    return all;
}

void Template::AddFile(const std::string& yaml, const std::string& fileName) {
    Library::Instance().AddFile(fileName, Value::FromYaml(yaml, fileName));
}

const Value* Template::Definition(std::string_view section, std::string_view name) {
    const auto& definitions = Library::Instance().definitions;
    const auto found = definitions.find(fmt::format("{}/{}", section, name));
    return found == definitions.end() ? nullptr : &found->second;
}

bool Template::AddShorthand(std::string key, std::vector<std::string> components, std::string field) {
    Shorthands().push_back({std::move(key), std::move(components), std::move(field)});
    return true;
}

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent) const { return Instantiate(parent, name_); }

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent, std::string rootName) const {
    Prepare();
    return TreeBuilder::Instantiate(*expanded_, std::move(rootName), parent.Get());
}

void Template::Prepare() const {
    // When the expansion throws, nothing is stored and the next call tries again.
    if (!expanded_) expanded_ = ExpandTemplate(source_, Shorthands());
}

void Template::Check() const {
    Prepare();
    TreeBuilder::Check(*expanded_, name_, isFragment_);
}
