#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline namespace CFramework {

enum class eRedPointType { None, Red, New };

/// Whatever shows the state of one node of the red-dot tree.
class IRedPointNodeReciever {
public:
    virtual void SetRed(eRedPointType type) = 0;

protected:
    /// Leaves the tree, so that no node outlives its receiver.
    ~IRedPointNodeReciever();
};

struct RedPointNode {
    RedPointNode(IRedPointNodeReciever* badge, std::string_view nodePath);

    void SetRed(eRedPointType newType);

    IRedPointNodeReciever* reciever;
    std::string parentPath;
    std::string path;
    eRedPointType type = eRedPointType::None;
    /// Lit by a trigger of its own, and not only through a child.
    bool isSelf = false;
};

/// The tree of red dots, addressed by paths such as "Shop/FreeGem". Lighting a node lights its ancestors; clearing one
/// clears the ancestors that have nothing else lit below them. The tree lives in memory only.
class RedPointHandler {
public:
    using NodePtr = std::shared_ptr<RedPointNode>;

    static void TriggerRed(std::string_view path, eRedPointType type);
    /// `Red` when `lit`, else `None`.
    static void TriggerRed(std::string_view path, bool lit);

    /// Makes `badge` the receiver of `path`, and of no other. The badge learns nothing until the next trigger, so
    /// register first and run the rules afterwards.
    static void Regist(std::string_view path, IRedPointNodeReciever& badge);
    /// Drops the node and its state; its ancestors and descendants stay.
    static void UnRegister(std::string_view path);

    /// Creates a missing node. Null for the empty path.
    static NodePtr GetNode(std::string_view path);
    static bool HasNode(std::string_view path);
    static bool IsNodeRed(std::string_view path);
    static std::vector<NodePtr> GetChildren(const RedPointNode& node);
    static bool IsNodeAllClean(const RedPointNode& node);

    static void SetNodeRed(RedPointNode& node, eRedPointType type);
    static void SetNodeNParent(RedPointNode& node, eRedPointType type, bool isSelf);

    static std::string GetPath(const IRedPointNodeReciever& badge);
    static std::string GetParentPath(const IRedPointNodeReciever& badge);
};

}  // namespace CFramework
