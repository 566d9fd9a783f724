# On a machine without make, ./make.sh installs it first and then runs make with the same target.
# make run   - installs what is missing, builds and starts Pandix
# make test  - installs what is missing, builds with sanitizers and runs every test headless
# make test-release - the same tests built and run optimised (Release), as CI does too
# make shots - the test build's pictures of the pages and lists, for a look by eye, in build-test/shots

PACKAGES      := cmake g++ make ninja-build qt6-base-dev libsqlite3-dev sqlite3 fonts-liberation2 \
                 fonts-dejavu-core xvfb xauth poppler-utils
RUN_PACKAGES  := qt6-webengine-dev
JOBS          ?= $(shell nproc 2>/dev/null || echo 4)
SUDO          := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: run test test-release shots build build-test build-release bench setup setup-run clean

define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing \
	  || { $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; }; \
	fi
endef

setup:
	$(call install_missing,$(PACKAGES))

# The video window uses Qt WebEngine when it is there; the program builds without it too.
setup-run: setup
	-$(call install_missing,$(RUN_PACKAGES))

build: setup-run
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANDIX_TESTS=OFF
	cmake --build build -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: start Pandix from a desktop session, or see README.md for a headless look."; \
	else ./build/pandix; fi

build-test: setup
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANDIX_SANITIZE=ON -DWITH_WEBENGINE=OFF \
	      -DPANDIX_REQUIRE_PDF_TOOLS=ON
	cmake --build build-test -j$(JOBS)

test: build-test
	ctest --test-dir build-test --output-on-failure -j$(JOBS)

shots: build-test
	cmake --build build-test --target shots

# Optimised builds warn about things a Debug build does not see (-Werror holds there too).
build-release: setup
	cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWITH_WEBENGINE=OFF \
	      -DPANDIX_REQUIRE_PDF_TOOLS=ON
	cmake --build build-release -j$(JOBS)

test-release: build-release
	ctest --test-dir build-release --output-on-failure -j$(JOBS)

bench: setup
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANDIX_TESTS=OFF -DWITH_WEBENGINE=OFF
	cmake --build build-bench -j$(JOBS) --target pandix-bench
	./build-bench/bench/pandix-bench

clean:
	rm -rf build build-test build-release build-bench
