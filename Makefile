# The front door: `make run` plays and `make test` tests. CMake does the building.

PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp' 2>/dev/null)

.PHONY: all run test sanitize bench soak damage economy endurance format check-format tidy configure packages clean

all: configure
	cmake --build $(BUILD)

run: configure
	cmake --build $(BUILD) --target quellan assets
	$(BUILD)/bin/quellan

test: all
	ctest --test-dir $(BUILD) --parallel $$(nproc) --output-on-failure --no-tests=error

sanitize:
	$(MAKE) test PRESET=sanitize

# The figures that the game is held to; bench/README.md says what each means.
bench: configure
	cmake --build $(BUILD) --target quellan quellan-playtest quellan-bench assets
	$(BUILD)/bin/quellan-bench
	$(BUILD)/bin/quellan-playtest bench/full-factory.play
	$(BUILD)/bin/quellan-playtest bench/eight-hours.play
	bash bench/window.sh $(BUILD)/bin

soak: configure
	cmake --build $(BUILD) --target quellan-playtest
	$(BUILD)/bin/quellan-playtest --seed $(or $(SEED),1) tests/soak/two-weeks.play

# Real saves damaged in every way we know, each met by the sanitizer build: one table on standard output.
# docs/playtest.md says what each column means; SEED=N draws other cases.
damage: packages
	@test -f build/release/build.ninja || cmake --preset release
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build build/release --target quellan-playtest assets
	cmake --build build/sanitize --target quellan-playtest assets
	@QUELLAN_SAVE_KEY="$$(cmake -N -L build/sanitize | sed -n 's/^QUELLAN_SAVE_KEY:STRING=//p')" \
		python3 tools/damage/sweep.py --seed $(or $(SEED),1)

# Ninety minutes of the newcomer on each seed, then on to day 8 in the soak's sittings, side by side, every price and
# reward weighed against the income of its moment: one JSON line on standard output, the same as tables on standard
# error. docs/content.md says what each figure means.
ECONOMY_SEEDS ?= 1 2 3
economy: configure
	cmake --build $(BUILD) --target quellan-playtest
	@mkdir -p $(BUILD)/economy
	@for seed in $(ECONOMY_SEEDS); do \
		( $(BUILD)/bin/quellan-playtest --seed $$seed bench/economy.play >$(BUILD)/economy/seed$$seed.jsonl \
			2>$(BUILD)/economy/seed$$seed.log || echo "seed $$seed failed: see $(BUILD)/economy/seed$$seed.log" >&2 ) & \
	done; wait
	@python3 tools/economy/report.py $(foreach seed,$(ECONOMY_SEEDS),$(BUILD)/economy/seed$(seed).jsonl)

endurance: configure
	cmake --build $(BUILD) --target quellan-playtest
	bash tests/endurance/run.sh $(BUILD)/bin/quellan-playtest $(SEEDS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# Clang cannot read GCC's precompiled headers, so it gets a configuration without them.
# JOBS=N keeps it to N files at a time on a shared machine.
tidy: packages
	cmake --preset dev -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy -quiet $(if $(JOBS),-j $(JOBS)) -p build/tidy -extra-arg=-Wno-unknown-warning-option '$(CURDIR)/(src|tools)/'

configure: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	@ln -sf $(BUILD)/compile_commands.json compile_commands.json

packages:
	@sh tools/install-packages.sh

clean:
	rm -rf build compile_commands.json
