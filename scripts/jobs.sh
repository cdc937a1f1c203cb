# Sourced by the build scripts: how many compile jobs run at once. Two more than the cores, as Ninja
# itself would choose: a job waiting on the disk leaves its core to another, and on a machine busy
# with other work the build keeps its share of the cores (a from-scratch Linux build beside three
# busy loops on two cores: 184-199 s with 4 jobs, 251-264 s with 2; on the quiet machine 100-104 s
# with 4, 87-102 s with 2). TAVIMO_JOBS sets another number, for a machine shared with other builds.
build_jobs=${TAVIMO_JOBS:-$(($(nproc) + 2))}
