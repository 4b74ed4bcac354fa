#!/bin/sh
# Fails when an include points up the house. Run from the project's root.
status=0

refuse() {
    reason=$1 pattern=$2
    shift 2
    if grep -rsnE "^#include $pattern" "$@" | sed "s|\$|: $reason|" | grep .; then status=1; fi
}

game='app|data|factory|features|player|progression|save|scenes|screens|services|shop'
refuse 'the engine knows nothing above it' "\"(platform|framework|$game)/" src/engine
refuse 'the platform layer stands on the engine alone' "\"(framework|$game)/" src/platform
refuse 'the framework knows nothing of the game' "\"($game)/" src/framework
refuse 'only the engine and the desktop services see the machine' '<(SDL|GLES|EGL|pango|cairo|unistd|sys/)' \
    src --exclude-dir=engine --exclude-dir=desktop
refuse 'a model knows no scene, scene object or panel: it raises an event, and they listen' \
    "\"((scenes|screens)/|($game)/([a-z]+/)?(scene|panels)/)" /dev/null $(find src -path '*/model/*' -o -path 'src/player/*')
exit $status
