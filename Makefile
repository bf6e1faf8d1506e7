# make play: install what is missing, build Release, start the game.
# make test: install, build with address and undefined-behaviour sanitizers, run every test.
JOBS ?= $(shell nproc)

.PHONY: play test build deps clean monkey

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

clean:
	rm -rf build

# The long monkey run: 100,000 random events in every room, under the sanitizers.
monkey: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON
	cmake --build build/test -j $(JOBS) --target tarnwick_tests
	./build/test/tarnwick_tests --gtest_also_run_disabled_tests --gtest_filter=Monkey.DISABLED_LongRun
