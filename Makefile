# make play: install what is missing, build Release, start the game.
# make test: install, build with address and undefined-behaviour sanitizers, run every test, then
#            build the browser bundle and play it in Chromium with a phone's screen.
# make fuzz: every fuzzer of bench/fuzz for 1,000,000 executions (make test runs each for 5 s).
# make web: the browser bundle in build-web/; make serve-web: serve it (BIND=0.0.0.0 for a phone).
JOBS ?= $(shell nproc)

.PHONY: play test build deps clean monkey fuzz web serve-web

deps:
	@bash scripts/install-deps

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target tarnwick frame_cost

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display here: run it under a virtual one with 'xvfb-run -a make play', or from a desktop session."; \
	else \
	  ./build/release/tarnwick; \
	fi

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) bash bench/fuzz/run --seconds 5
	JOBS=$(JOBS) bash scripts/build-web
	node --test tests/web/phone.mjs
	node --test tests/web/pace.mjs

web: deps
	JOBS=$(JOBS) bash scripts/build-web

BIND ?= 127.0.0.1
PORT ?= 8056
serve-web:
	@test -f build-web/index.html || $(MAKE) web
	python3 scripts/serve-web --bind $(BIND) --port $(PORT)

clean:
	rm -rf build build-web

# The long monkey run: 100,000 random events in every room, under the sanitizers, the rooms side by side.
monkey: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON
	cmake --build build/test -j $(JOBS) --target tarnwick_tests
	for n in 1 2 3 4 5; do \
	  ./build/test/tarnwick_tests --gtest_also_run_disabled_tests --gtest_filter=Room/MonkeyLong.DISABLED_LongRun/$$((n - 1)) \
	    > build/test/monkey-room$$n.log 2>&1 & pids="$$pids $$!"; \
	done; status=0; for p in $$pids; do wait $$p || status=1; done; \
	grep -h -E '^room [0-9]|Failure|FAILED' build/test/monkey-room*.log; exit $$status

# The long fuzz run: each reader's fuzzer for a million executions on the corpus in tests/fuzz.
fuzz: deps
	JOBS=$(JOBS) bash bench/fuzz/run
