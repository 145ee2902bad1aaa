"""python3 install_dir.py PREFIX

Prints the folder under PREFIX where this interpreter looks for packages
installed with that prefix (its `platlib` path), so that `cmake --install
--prefix PREFIX` puts the package mirval16 where this Python imports it:

  PREFIX              Debian's python3                    other Pythons, venvs
  sys.base_prefix     /usr/lib/python3/dist-packages      <prefix>/lib/python3.X/site-packages
  .. + /local         /usr/local/lib/python3.X/dist-packages
  any other           <prefix>/lib/python3.X/site-packages

Debian's interpreter has two schemes of its own: `deb_system` for the
packages of the distribution (under /usr) and `posix_local` for local
installs, whose paths add local/ to the base themselves.  Elsewhere the
standard scheme of the platform applies (`posix_prefix`, `nt`), which is
also the layout of a virtual environment rooted at PREFIX.
"""
import os
import sys
import sysconfig


def install_dir(prefix):
    prefix = os.path.normpath(os.path.abspath(prefix))
    base = os.path.normpath(sys.base_prefix)
    schemes = sysconfig.get_scheme_names()
    if prefix == base and "deb_system" in schemes:
        scheme, root = "deb_system", prefix
    elif prefix == os.path.join(base, "local") and "posix_local" in schemes:
        scheme, root = "posix_local", base
    else:
        scheme, root = ("nt" if os.name == "nt" else "posix_prefix"), prefix
    return sysconfig.get_path("platlib", scheme, vars={"base": root, "platbase": root})


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: install_dir.py PREFIX")
    print(install_dir(sys.argv[1]))
