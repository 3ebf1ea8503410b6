cp -a "$(dirname "$0")/../../../../examples/board/." .
