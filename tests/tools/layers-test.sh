#!/bin/bash
# The layer check reads what the compiler read for each object: a rule that reaches a panel by any spelling, or the
# engine that reaches above itself, stops it, naming the object and the header; the panel base alone does not.
set -eu
check=$(realpath "$(dirname "$0")/../../tools/check-layers.py")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
says() { grep -qF "$1" log || { echo "expected: $1"; cat log; exit 1; }; }
file() { mkdir -p "$(dirname "$1")" && printf '%s\n' "$2" >"$1"; }

file src/framework/ui/UIObject.h $'#pragma once\nclass Object {};\nclass UIObject : public Object {};
template <class View>\nclass UIPanel : public UIObject {};'
file src/framework/ui/Panel.h $'#pragma once\n#include "framework/ui/UIObject.h"'
file src/features/orders/panels/OrderPanel.h $'#pragma once\n#include "framework/ui/Panel.h"
class OrderPanel final : public UIPanel<struct OrderPanelCom> {};'
file src/services/debug/DebugPanel.h $'#pragma once\n#include "framework/ui/UIObject.h"
// A panel outside a panels folder, declared over two lines.\nclass DebugPanel final\n    : public UIPanel<int> {};'
file src/features/orders/model/Rule.cpp '#include "framework/ui/UIObject.h"'
file src/engine/core/Low.cpp '// stands alone'
file build/build.ninja 'rule cc
  command = g++ -std=c++20 -I../src -MD -MF $out.d -c $in -o $out
  depfile = $out.d
  deps = gcc
build src/CMakeFiles/game.dir/features/orders/model/Rule.cpp.o: cc ../src/features/orders/model/Rule.cpp
build src/CMakeFiles/engine.dir/engine/core/Low.cpp.o: cc ../src/engine/core/Low.cpp'
build() { ninja -C build >/dev/null && python3 "$check" build src 2>log; }

build || { echo "the panel base alone was refused"; cat log; exit 1; }

file src/features/orders/model/Rule.cpp $'#  include "../panels/OrderPanel.h"\n#include <services/debug/DebugPanel.h>'
file src/engine/core/Low.cpp '#include "../../framework/ui/UIObject.h"'
if build; then echo "a rule that reads panels was let through"; exit 1; fi
rule=src/CMakeFiles/game.dir/features/orders/model/Rule.cpp.o
says "$rule (src/features/orders/model/Rule.cpp) reads src/features/orders/panels/OrderPanel.h: a rule knows no"
says "$rule (src/features/orders/model/Rule.cpp) reads src/services/debug/DebugPanel.h: a rule knows no"
says "$rule (src/features/orders/model/Rule.cpp) reads src/framework/ui/Panel.h: a rule knows no"
says "engine/core/Low.cpp) reads src/framework/ui/UIObject.h: the engine knows nothing above it"
if grep -q "UIObject.h: a rule" log; then echo "the panel base counted as a panel"; cat log; exit 1; fi
